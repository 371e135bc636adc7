/*
 * Finds the nearest strike by testing the ray against each tracked collider that is active and in
 * the mask.
 */
#include "engine/physics/Physics.hpp"

#include <algorithm>

#include "engine/physics/Collider.hpp"

namespace corvane {

std::optional<RaycastHit> Physics::raycast(World& world, const Ray& ray, float maxDistance, int layerMask) {
    return world.subsystem<Physics>().raycast(ray, maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, int layerMask) const {
    std::optional<RaycastHit> best;
    for (Collider* c : colliders_) {
        if (!c->isActiveAndEnabled() || !layerInMask(c->gameObject().layer(), layerMask)) continue;
        // The best distance so far becomes the limit for the next collider. A hit exactly at the
        // limit is still returned, so the strict comparison below is what leaves a tie with the
        // earlier one.
        float limit = best ? best->distance : maxDistance;
        if (auto hit = c->intersect(ray, limit); hit && (!best || hit->distance < best->distance))
            best = std::move(hit);
    }
    return best;
}

void Physics::untrack(Collider* collider) { std::erase(colliders_, collider); }

}  // namespace corvane
