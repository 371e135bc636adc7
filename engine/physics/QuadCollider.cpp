/*
 * Registers the unit quad and strikes it where the ray crosses the local plane z = 0.
 */
#include "engine/physics/QuadCollider.hpp"

#include <cmath>

namespace corvane {

CORVANE_REGISTER_COMPONENT(QuadCollider);

std::optional<Collider::LocalHit> QuadCollider::intersectLocal(const LocalRay& ray) const {
    if (std::fabs(ray.direction.z) < 1e-12f) return std::nullopt;
    // From z = -2 with direction z 0.5, t is 4.
    float t = -ray.origin.z / ray.direction.z;
    if (t < 0) return std::nullopt;
    glm::vec3 p = ray.origin + ray.direction * t;
    if (std::fabs(p.x) > 0.5f || std::fabs(p.y) > 0.5f) return std::nullopt;
    // The normal can be fixed because Collider::intersect turns it towards the ray.
    return LocalHit{t, {0, 0, -1}, {p.x + 0.5f, p.y + 0.5f}};
}

}  // namespace corvane
