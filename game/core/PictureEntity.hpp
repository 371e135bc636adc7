// One row of the picture table: the title card of a drawing.
#pragma once

#include <string>
#include <vector>

#include "game/core/Entity.hpp"

namespace corvane {

class PictureEntity : public Entity {
public:
    int day = 0;
    int round = 0;
    int drawMode = 0;
    std::string title;
    std::string detail;
    std::string bgm;

    void createFromCsvToken(std::vector<std::string>& token) override;
};

}  // namespace corvane
