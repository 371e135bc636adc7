// Door fields.
#include "game/main/MagicDoor.hpp"

#include "engine/core/Reflector.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(MagicDoor);

void MagicDoor::reflect(Reflector& r) {
    r.field("doorBack", doorBack);
    r.field("doorFront", doorFront);
}

}  // namespace corvane
