#include "game/core/CreditEntity.hpp"

#include <algorithm>

#include "game/core/GameDefine.hpp"
#include "game/core/TableLoader.hpp"

namespace corvane {

void CreditEntity::createFromCsvToken(std::vector<std::string>& token) {
    requireFields(token, 8);
    group = getValue(token);
    category = getValue(token);
    category_en = getValue(token);
    name = getValue(token);
    name_en = getValue(token);
    img = getValue(token);
    roll = getValue(token);
    url = getValue(token);
    if (category.empty()) category = category_en;
    if (category_en.empty()) category_en = category;
    if (name.empty()) name = name_en;
    if (name_en.empty()) name_en = name;
}

std::vector<CreditEntity::CreditSummay> CreditEntity::createCreditSummayHash(const std::vector<CreditEntity>& rows) {
    std::vector<CreditSummay> groups;
    for (const CreditEntity& row : rows) {
        auto found =
            std::find_if(groups.begin(), groups.end(), [&](const CreditSummay& g) { return g.group == row.group; });
        if (found == groups.end()) {
            groups.push_back({row.group, row.category, row.category_en, row.name, row.name_en, {}});
            found = groups.end() - 1;
        }
        found->nameList.push_back(row);
    }
    return groups;
}

std::vector<CreditEntity> CreditEntity::loadCreditTable() {
    const std::string path = GameDefine::PATH_SCENARIO + "credit";
    return loadTableSkippingBadLines<CreditEntity>(path);
}

}  // namespace corvane
