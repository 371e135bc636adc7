// A query of one backend class: the objects whose field equals a value, newest first by a field.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace corvane {

struct BackendQuery {
    std::string className;
    std::string equalField;  // empty: every object of the class
    nlohmann::json equalValue;
    std::string descendingField;  // empty: the store's own order

    // The condition as a JSON object ({"OsAnd":true}); "{}" without one.
    std::string whereJson() const;
    // True when `fields` satisfies the condition.
    bool matches(const nlohmann::ordered_json& fields) const;
};

}  // namespace corvane
