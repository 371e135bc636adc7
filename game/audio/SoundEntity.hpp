// One row of the music room's sound table: the list label, a second title, the text shown when the
// track is chosen, a note, and the track's name.
#pragma once

#include <string>
#include <vector>

#include "game/core/Entity.hpp"

namespace corvane {

class SoundEntity : public Entity {
public:
    std::string title;
    std::string jp;
    std::string org;
    std::string sketch;
    std::string bgm;

    // Five fields or more (a data error otherwise); the escapes apply to all of them.
    void createFromCsvToken(std::vector<std::string>& token) override;
};

}  // namespace corvane
