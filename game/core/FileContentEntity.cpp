// Memory record filling; see FileContentEntity.hpp.
#include "game/core/FileContentEntity.hpp"

#include "game/core/DebugDefine.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/LangCustomUtils.hpp"
#include "game/core/ScenarioLayout.hpp"
#include "game/core/TableLoader.hpp"

namespace corvane {

std::vector<FileContentEntity> FileContentEntity::loadMemoryTable(std::string_view name) {
    return loadTable<FileContentEntity>(GameDefine::PATH_SCENARIO + ScenarioLayout::memoryTable(name))
        .value_or(std::vector<FileContentEntity>{});
}

void FileContentEntity::createFromCsvToken(std::vector<std::string>& token) {
    requireFields(token, 11);
    // Runs before any field is copied out, so that what it changes in the row reaches the record.
    LangCustomUtils::convertMpChar(token);
    id = token[0];
    mode = parseInt(token[1], 0);
    pl = parseInt(token[2], 0);
    date = token[3];
    name = token[4];
    // Line breaks are decoded first, so the space replacement works on the final text with real
    // line feeds.
    text = LangCustomUtils::replaceNonBreakingSpace(newline(token[5]));
    textLayout = token[6];
    effect = token[7];
    image = token[8];
    bgm = token[9];
    eventId = token[10];
    // Comes after the text is complete, so the mark sits at its very end; rows with another sender
    // name get none.
    if (DebugDefine::DEBUG_TEXT_END_MARK && name == NAME_PAINTER) text += GameDefine::TEXT_END_MARK;
}

}  // namespace corvane
