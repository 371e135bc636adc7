/*
 * Maps type names to factories, filled by static registration objects and read when components are
 * created by name.
 */
#include "engine/core/ComponentRegistry.hpp"

#include "engine/log/Log.hpp"

namespace corvane {

ComponentRegistry& ComponentRegistry::instance() {
    // Built on first use, so registrations in other source files work whatever order their statics
    // are initialised in.
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::add(std::string_view name, Factory factory) {
    if (factories_.count(name)) Log::error("component type registered twice: {}", name);
    // After a duplicate is logged, the later factory replaces the earlier one.
    factories_[std::string(name)] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

bool ComponentRegistry::knows(std::string_view name) const { return factories_.count(name) > 0; }

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted.
    for (auto& [name, f] : factories_) out.push_back(name);
    return out;
}

}  // namespace corvane
