// A unit quad in its object's local XY plane, from (-0.5, -0.5) to (0.5, 0.5), struck from either
// side. Its hits carry the texture coordinate (u, v) = local (x + 0.5, y + 0.5), the same mapping the
// sprite quads use, so a quad showing a render texture gives the camera's viewport point directly.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/physics/Collider.hpp"

namespace corvane {

class QuadCollider : public Collider {
    CORVANE_COMPONENT(QuadCollider)
protected:
    std::optional<LocalHit> intersectLocal(const LocalRay& ray) const override;
};

}  // namespace corvane
