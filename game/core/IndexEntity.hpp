// One row of the index table: a day and round of the story and the name of its scenario list.
#pragma once

#include <string>
#include <vector>

#include "game/core/Entity.hpp"

namespace corvane {

class IndexEntity : public Entity {
public:
    std::string id;
    int day = 0;
    int round = 0;
    std::string title;
    std::string scenarioId;

    void createFromCsvToken(std::vector<std::string>& token) override;
};

}  // namespace corvane
