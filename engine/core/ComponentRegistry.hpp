// Component types by name, so scene and template files can create them. A component class declares
// its name with CORVANE_COMPONENT(Name) and registers itself once in its source file with
// CORVANE_REGISTER_COMPONENT(Name).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"

namespace corvane {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static ComponentRegistry& instance();

    void add(std::string_view name, Factory factory);
    // A new component of the named type, or none when the name is unknown.
    std::unique_ptr<Component> create(std::string_view name) const;
    bool knows(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

namespace detail {
struct ComponentRegistration {
    ComponentRegistration(std::string_view name, ComponentRegistry::Factory factory) {
        ComponentRegistry::instance().add(name, std::move(factory));
    }
};
}  // namespace detail

#define CORVANE_REGISTER_COMPONENT(Type)                                             \
    static const ::corvane::detail::ComponentRegistration corvaneRegistration##Type( \
        Type::kTypeName, [] { return std::unique_ptr<::corvane::Component>(new Type()); })

}  // namespace corvane
