/*
 * Fills a credit record from eight columns, then lets each language's heading and name stand in
 * for an empty one in the other.
 */
#include "game/core/CreditEntity.hpp"

namespace corvane {

namespace {
constexpr std::size_t CREDIT_COLUMNS = 8;

void fillFrom(std::string& field, const std::string& other) {
    if (field.empty()) field = other;
}
}  // namespace

void CreditEntity::createFromCsvToken(std::vector<std::string>& token) {
    requireFields(token, CREDIT_COLUMNS);
    group = getValue(token);
    category = getValue(token);
    category_en = getValue(token);
    name = getValue(token);
    name_en = getValue(token);
    img = getValue(token);
    roll = getValue(token);
    url = getValue(token);
    // Filling runs both ways: a set field stays as it is, and a pair empty on both sides stays
    // empty.
    fillFrom(category, category_en);
    fillFrom(category_en, category);
    fillFrom(name, name_en);
    fillFrom(name_en, name);
}

}  // namespace corvane
