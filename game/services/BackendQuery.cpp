#include "game/services/BackendQuery.hpp"

namespace corvane {

std::string BackendQuery::whereJson() const {
    nlohmann::json where = nlohmann::json::object();
    if (!equalField.empty()) where[equalField] = equalValue;
    return where.dump();
}

bool BackendQuery::matches(const nlohmann::ordered_json& fields) const {
    if (equalField.empty()) return true;
    auto it = fields.find(equalField);
    // Compare through the plain json type so that 1 never equals true, as on the remote store.
    return it != fields.end() && nlohmann::json(*it) == equalValue;
}

}  // namespace corvane
