/*
 * Fills a file index record by fixed column position from a row of at least nine fields; round,
 * day and mode become 0 when unreadable.
 */
#include "game/core/FileEntity.hpp"

#include "game/core/LangCustomUtils.hpp"

namespace corvane {

void FileEntity::createFromCsvToken(std::vector<std::string>& token) {
    requireFields(token, 9);
    LangCustomUtils::convertMpChar(token);
    id = token[0];
    round = parseInt(token[1], 0);
    day = parseInt(token[2], 0);
    mode = parseInt(token[3], 0);
    title = token[4];
    type = token[5];
    key = token[6];
    content = token[7];
    readColor = token[8];
}

}  // namespace corvane
