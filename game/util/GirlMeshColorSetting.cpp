/*
 * Exposes four flags to reflection, one for each pair of round and clear state; the material swap
 * in TobelUtils reads them.
 */
#include "game/util/GirlMeshColorSetting.hpp"

#include "engine/core/Reflector.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(GirlMeshColorSetting);

void GirlMeshColorSetting::reflect(Reflector& r) {
    r.field("startColorRound01", startColorRound01);
    r.field("clearColorRound01", clearColorRound01);
    r.field("startColorRound02", startColorRound02);
    r.field("clearColorRound02", clearColorRound02);
}

}  // namespace corvane
