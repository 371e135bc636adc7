/*
 * Turns the rows of one of two diary tables into message records: the flag picks the table, and
 * the table reader then has each new record fill itself from its line's fields.
 */
#include "game/core/PrivateEntity.hpp"

#include "game/core/GameDefine.hpp"
#include "game/core/LangCustomUtils.hpp"
#include "game/core/TableLoader.hpp"

namespace corvane {

void PrivateEntity::createFromCsvToken(std::vector<std::string>& token) {
    requireFields(token, 1);
    LangCustomUtils::convertMpChar(token);
    msg = getValue(token);
}

std::vector<PrivateEntity> PrivateEntity::loadDiary(bool complete) {
    const std::string path = GameDefine::PATH_SCENARIO + "Private/" + (complete ? "comp" : "noncomp");
    return loadTableSkippingBadLines<PrivateEntity>(path);
}

}  // namespace corvane
