// Builds the record groups that screens show from whole tables: the credits by their group.
#pragma once

#include <vector>

#include "game/core/CreditEntity.hpp"

namespace corvane::EntitiyFactory {

// The credits table of the language in force; empty (after logging why) when it cannot be read.
std::vector<CreditEntity> loadCreditList();
// Rows grouped by `group`, each group in table order with the headings of its first row.
CreditSummayHash createCreditSummayHash(const std::vector<CreditEntity>& rows);
CreditSummayHash createCreditSummayHash();

}  // namespace corvane::EntitiyFactory
