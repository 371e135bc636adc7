// One row of a reaction table: in which picture state, with which flags, item, colour and drop spot
// the picture reacts, and how (new state, flags set, cut list played). Not an Entity: it reads no
// cursor and applies no escapes.
#pragma once

#include <string>
#include <vector>

#include "game/core/FlagEntity.hpp"

namespace corvane {

class ReactionEntity {
public:
    static constexpr std::string_view REGIST_LAST_ITEM = "REGIST_LAST_ITEM";
    static constexpr std::string_view REGIST_COLOR = "REGIST_COLOR";

    std::string state;
    std::vector<FlagEntity> conditionflagList;
    std::string triggerItemId;
    std::string colorId;
    std::string positionId;
    std::string resultState;
    std::vector<FlagEntity> resultflagList;
    std::string cutId;
    // Not a column: the line of its table (the header is line 1).
    int line = 0;

    // Fills the row from its fields (columns 0 and 1 are not read). Throws DataError.
    void createFromCsvToken(std::vector<std::string>& token);
};

}  // namespace corvane
