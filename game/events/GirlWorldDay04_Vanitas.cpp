/*
 * Registers the still-life world, which adds no behaviour to GirlWorld.
 */
#include "game/events/GirlWorldDay04_Vanitas.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(GirlWorldDay04_Vanitas);

}  // namespace corvane
