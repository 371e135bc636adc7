// One row of a scenario list: a scenario of a day and round, its cut list and what the command panel
// offers during it.
#pragma once

#include <string>
#include <vector>

#include "game/core/Entity.hpp"

namespace corvane {

class ScenarioEntitiy : public Entity {
public:
    std::string scenarioId;
    std::string title;
    std::string cutId;
    int wiki = 0;
    int draw = 0;
    int color = 0;
    int move = 0;
    int progress = 0;

    void createFromCsvToken(std::vector<std::string>& token) override;
};

}  // namespace corvane
