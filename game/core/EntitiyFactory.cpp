/*
 * Loads the credits table and folds its rows into one summary per group, keyed by the group value;
 * the overload without arguments chains the two steps.
 */
#include "game/core/EntitiyFactory.hpp"

#include "game/core/GameDefine.hpp"
#include "game/core/TableLoader.hpp"

namespace corvane::EntitiyFactory {

std::vector<CreditEntity> loadCreditList() {
    return loadTable<CreditEntity>(GameDefine::PATH_SCENARIO + "credit").value_or(std::vector<CreditEntity>{});
}

CreditSummayHash createCreditSummayHash(const std::vector<CreditEntity>& rows) {
    CreditSummayHash hash;
    for (const CreditEntity& row : rows) {
        // try_emplace leaves an existing group untouched, so the headings come from the first row
        // and later rows only join nameList.
        auto [at, fresh] = hash.try_emplace(row.group);
        CreditEntity::CreditSummay& summary = at->second;
        if (fresh) {
            summary.category = row.category;
            summary.category_en = row.category_en;
            summary.name = row.name;
            summary.name_en = row.name_en;
        }
        summary.nameList.push_back(row);
    }
    return hash;
}

CreditSummayHash createCreditSummayHash() { return createCreditSummayHash(loadCreditList()); }

}  // namespace corvane::EntitiyFactory
