/*
 * Registers the box shape, exposes its fields to the reflector and finds where a local ray enters
 * the box. The test narrows one interval of ray distances axis by axis; the box is struck if the
 * interval never becomes empty and starts at zero or later.
 */
#include "engine/physics/BoxCollider.hpp"

#include <cmath>
#include <limits>

#include "engine/core/Reflector.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::reflect(Reflector& r) {
    r.field("center", center);
    r.field("size", size);
}

std::optional<Collider::LocalHit> BoxCollider::intersectLocal(const LocalRay& ray) const {
    // Slab test; remembers which face the ray enters through for the normal.
    glm::vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis], d = ray.direction[axis];
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, otherwise the axis sets no bound. This also avoids dividing by almost zero.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return std::nullopt;
            continue;
        }
        // For the default box and a ray from z = -2 along +z, t1 is 1.5 and t2 is 2.5, so it
        // enters at 1.5 with normal -z.
        float t1 = (lo[axis] - o) / d, t2 = (hi[axis] - o) / d;
        float sign = -1;  // entering through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tNear) {
            tNear = t1;
            enterAxis = axis;
            enterSign = sign;
        }
        tFar = std::fmin(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    // A box wholly behind the origin also ends up with a negative tNear.
    if (enterAxis < 0 || tNear < 0) return std::nullopt;  // parallel to every axis, or starting inside
    glm::vec3 normal(0);
    normal[enterAxis] = enterSign;
    return LocalHit{tNear, normal};
}

}  // namespace corvane
