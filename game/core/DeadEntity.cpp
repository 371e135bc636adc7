// Dead-end record filling; see DeadEntity.hpp.
#include "game/core/DeadEntity.hpp"

#include "game/core/DebugDefine.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/LangCustomUtils.hpp"

namespace corvane {

void DeadEntity::createFromCsvToken(std::vector<std::string>& token) {
    requireFields(token, 7);
    LangCustomUtils::convertMpChar(token);
    // Read in column order: every field gets the line-break rule.
    id = getValue(token);
    no = getValue(token);
    round = getValueInt(token, 0);
    day = getValueInt(token, 0);
    title = getValue(token);
    hint = getValue(token);
    explain = getValue(token);
    if (DebugDefine::DEBUG_TEXT_END_MARK) explain += GameDefine::TEXT_END_MARK;
}

}  // namespace corvane
