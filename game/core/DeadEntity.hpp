// One row of the dead-end table: a named death with its number, place in the story, hint and
// report. The dead-end scene and the gallery that show it live with the scenes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/Entity.hpp"

namespace corvane {

class DeadEntity : public Entity {
public:
    // The fallback dead end of a death that names none; not counted in the completion figures.
    static constexpr std::string_view DEAD_COMMON = "dead_common";

    std::string id;
    std::string no;
    int round = 0;
    int day = 0;
    std::string title;
    std::string hint;
    std::string explain;

    void createFromCsvToken(std::vector<std::string>& token) override;
};

}  // namespace corvane
