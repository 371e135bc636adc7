// One object of the cloud backend's object store: its class, its id (empty until the store has
// assigned one) and its fields in the order they were set.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace corvane {

struct BackendObject {
    std::string className;
    std::string objectId;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();

    BackendObject() = default;
    explicit BackendObject(std::string cls) : className(std::move(cls)) {}

    template <class T>
    void set(const std::string& field, T&& value) {
        fields[field] = std::forward<T>(value);
    }
    bool has(const std::string& field) const { return fields.contains(field); }
};

}  // namespace corvane
