/*
 * Fills library notes from table rows and loads the whole table of them from the scenario path.
 */
#include "game/core/LibraryEntity.hpp"

#include "game/core/GameDefine.hpp"
#include "game/core/LangCustomUtils.hpp"
#include "game/core/TableLoader.hpp"

namespace corvane {

void LibraryEntity::createFromCsvToken(std::vector<std::string>& token) {
    requireFields(token, 5);
    LangCustomUtils::convertMpChar(token);
    // Each getValue call yields the next field, so these lines must stay in column order.
    title = getValue(token);
    img = getValue(token);
    detail = getValue(token);
    link = getValue(token);
    url = getValue(token);
}

std::vector<LibraryEntity> LibraryEntity::loadLibrary() {
    const std::string path = GameDefine::PATH_SCENARIO + "library";
    return loadTableSkippingBadLines<LibraryEntity>(path);
}

}  // namespace corvane
