// One row of a room event table (a day's or the common one): which object it belongs to, when it
// applies, what it plays and which scene flags it sets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/Entity.hpp"

namespace corvane {

class EventEntity : public Entity {
public:
    std::string eventId;
    int round = -1;
    std::string eventStep;
    std::vector<std::string> refFlagList;
    std::vector<std::string> refItemList;
    bool display = true;
    std::string cutId;
    std::vector<std::string> setFlagList;
    std::string memo;
    // Not a column: set by the loader, true for rows of the common table.
    bool commonFlg = false;

    void createFromCsvToken(std::vector<std::string>& token) override;

    // The non-empty pieces of `flagStr` split at every `parseChara`, in order.
    static std::vector<std::string> parseFlagList(std::string_view flagStr, char parseChara);
};

}  // namespace corvane
