/*
 * Serialises the mask, lists it in RenderRegistry from awake until destruction, and tests whether
 * a drawable's sorting falls in its range.
 */
#include "engine/render/SpriteMask.hpp"

#include <utility>

#include "engine/core/Reflector.hpp"
#include "engine/render/RenderRegistry.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(SpriteMask);

void SpriteMask::reflect(Reflector& r) {
    r.field("sprite", sprite);
    quad.reflect(r);
    r.field("alphaCutoff", alphaCutoff);
    r.field("customRange", customRange);
    r.field("backLayer", backLayer);
    r.field("backOrder", backOrder);
    r.field("frontLayer", frontLayer);
    r.field("frontOrder", frontOrder);
}

bool SpriteMask::covers(int sortingLayer, int sortingOrder) const {
    if (!customRange) return true;
    // Pairs compare the layer first and the order only on a tie. From (0, 5) to (1, 2), the keys
    // (0, 6) and (1, 2) are covered while (0, 5) and (1, 3) are not.
    auto key = std::pair(sortingLayer, sortingOrder);
    return key > std::pair(backLayer, backOrder) && key <= std::pair(frontLayer, frontOrder);
}

void SpriteMask::awake() { world().subsystem<RenderRegistry>().track(this); }

void SpriteMask::onDestroy() { world().subsystem<RenderRegistry>().untrack(this); }

}  // namespace corvane
