// Room event record filling; see EventEntity.hpp.
#include "game/core/EventEntity.hpp"

namespace corvane {

void EventEntity::createFromCsvToken(std::vector<std::string>& token) {
    requireFields(token, 9);
    eventId = token[0];
    // A round that is empty or not a number becomes -1, the same value as the member's default.
    round = parseInt(token[1], -1);
    eventStep = token[2];
    refFlagList = parseFlagList(token[3], ':');
    refItemList = parseFlagList(token[4], ':');
    // Only the exact text "del" turns display off; an empty field leaves it on.
    display = token[5] != "del";
    cutId = token[6];
    setFlagList = parseFlagList(token[7], ':');
    memo = token[8];
}

std::vector<std::string> EventEntity::parseFlagList(std::string_view flagStr, char parseChara) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Empty pieces are skipped, so "a::b:" gives a and b, and an empty text gives an empty list.
    while (start <= flagStr.size()) {
        std::size_t end = flagStr.find(parseChara, start);
        if (end == std::string_view::npos) end = flagStr.size();
        if (end > start) pieces.emplace_back(flagStr.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace corvane
