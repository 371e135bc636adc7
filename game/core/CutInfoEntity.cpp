// Cut record filling and the continue condition; see CutInfoEntity.hpp.
#include "game/core/CutInfoEntity.hpp"

#include "game/core/DebugDefine.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/LangCustomUtils.hpp"

namespace corvane {

void CutInfoEntity::createFromCsvToken(std::vector<std::string>& token) {
    // Positions 0 to 6 are read without further checks; the eighth field is optional.
    requireFields(token, 7);
    LangCustomUtils::convertMpChar(token);
    // The fields are taken, not copied: the line's fields are not read again.
    type = std::move(token[0]);
    val01 = newline(token[1]);
    val02 = std::move(token[2]);
    val03 = std::move(token[3]);
    skipStop = std::move(token[4]);
    auto_ = std::move(token[5]);
    memo = std::move(token[6]);
    // 2-5 gives minimum 2 and maximum 5. With 2-5-9 the second dash ends the maximum, so it is
    // still 5 and the 9 is ignored. 0 and 9999 are handed to parseInt as fallbacks.
    if (token.size() > 7 && !token[7].empty()) {
        const std::string& condition = token[7];
        const std::size_t dash = condition.find('-');
        if (dash == std::string::npos)
            throw DataError("continue condition: expected minimum-maximum, found " + quoteField(condition), 7);
        // Split at every "-": the first piece is the minimum, the second the maximum.
        const std::size_t nextDash = condition.find('-', dash + 1);
        const std::string_view text(condition);
        conNumMin = parseInt(text.substr(0, dash), 0);
        conNumMax = parseInt(
            text.substr(dash + 1, nextDash == std::string::npos ? std::string::npos : nextDash - dash - 1), 9999);
    }
    // Tested on the stored type, because token[0] has been moved from.
    if (DebugDefine::DEBUG_TEXT_END_MARK && isTextType(type)) val01 += GameDefine::TEXT_END_MARK;
}

bool CutInfoEntity::keepsForContinueCount(int continueCnt) const {
    // A negative minimum means no condition. Otherwise both ends count: 2-5 keeps counts 2, 3, 4
    // and 5.
    if (conNumMin < 0) return true;
    return conNumMin <= continueCnt && continueCnt <= conNumMax;
}

std::string CutInfoEntity::shownText() const {
    // The second value changes the text for player lines only; sketch lines show nothing.
    if (type != TYPE_PLAYER_TEXT) return val01;
    if (val02 == "obj") return "※" + val01;
    if (val02 == "think") return "(" + val01;
    if (val02 == "sketch") return {};
    return val01;
}

// A new text type has to be added here too, or its lines get no end mark when that is switched on.
bool CutInfoEntity::isTextType(std::string_view t) {
    return t == TYPE_PLAYER_TEXT || t == TYPE_GIRL_TEXT || t == TYPE_OLD_TEXT || t == TYPE_DREAM_TEXT ||
           t == TYPE_FRIEND_TEXT || t == TYPE_PICTURE_TEXT;
}

}  // namespace corvane
