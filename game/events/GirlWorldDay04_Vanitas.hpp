// The day-4 still life: five things on a table that the player draws into the picture one by one.
// Everything it does is in its template and the day's reactions.
#pragma once

#include "game/main/GirlWorld.hpp"

namespace corvane {

class GirlWorldDay04_Vanitas : public GirlWorld {
    CORVANE_COMPONENT(GirlWorldDay04_Vanitas)
};

}  // namespace corvane
