/*
 * Carries a world ray into the object's local space, lets the shape's intersectLocal test it there
 * and brings the result back as a world hit. Colliders also enter themselves in the Physics list
 * on waking and must leave it on destruction, since it holds raw pointers.
 */
#include "engine/physics/Collider.hpp"

#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Physics.hpp"

namespace corvane {

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.get();
    return c ? &c->gameObject() : nullptr;
}

std::optional<RaycastHit> Collider::intersect(const Ray& ray, float maxDistance) const {
    glm::mat4 toWorld = transform().localToWorldMatrix();
    glm::mat3 linear(toWorld);
    // A flattened object (scale 0 on some axis, as while popping in) has no surface to strike.
    if (std::fabs(glm::determinant(linear)) < 1e-12f) return std::nullopt;
    glm::mat4 toLocal = glm::inverse(toWorld);
    // The direction is not normalised again, so t stays a world distance: under scale 2 a unit
    // direction becomes 0.5 long, and a local gap of 1 gives t = 2.
    LocalRay local{glm::vec3(toLocal * glm::vec4(ray.origin, 1)), glm::vec3(toLocal * glm::vec4(ray.direction, 0))};
    std::optional<LocalHit> hit = intersectLocal(local);
    if (!hit || hit->distance < 0 || hit->distance > maxDistance) return std::nullopt;

    RaycastHit out;
    out.collider = const_cast<Collider*>(this);
    out.distance = hit->distance;
    out.point = ray.point(hit->distance);
    // The inverse transpose keeps the normal perpendicular to the surface under non-uniform scale.
    glm::vec3 n = glm::normalize(glm::inverseTranspose(linear) * hit->localNormal);
    out.normal = glm::dot(n, ray.direction) > 0 ? -n : n;
    out.textureCoord = hit->textureCoord;
    return out;
}

void Collider::awake() { world().subsystem<Physics>().track(this); }

void Collider::onDestroy() { world().subsystem<Physics>().untrack(this); }

}  // namespace corvane
