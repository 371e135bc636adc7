/*
 * Switches off the box and the fire when the bedroom world starts, so neither shows until
 * something activates it.
 */
#include "game/events/GirlWorldDay04_Bed.hpp"

#include "engine/core/Reflector.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(GirlWorldDay04_Bed);

void GirlWorldDay04_Bed::reflect(Reflector& r) {
    GirlWorld::reflect(r);
    r.field("box", box);
    r.field("fire", fire);
}

void GirlWorldDay04_Bed::startWorld() {
    setActive(box, false);
    setActive(fire, false);
}

}  // namespace corvane
