// Raycasts against the colliders of every loaded scene. The world keeps one Physics service that
// knows each collider from its first activation to its destruction.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Ray.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace corvane {

class Collider;

class Physics : public Subsystem {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit Physics(World&) {}

    // The nearest hit of `ray` within `maxDistance` among enabled colliders on active objects whose
    // layer is in `layerMask`; on equal distances the collider that came first wins.
    static std::optional<RaycastHit> raycast(World& world, const Ray& ray, float maxDistance = kInfinity,
                                             int layerMask = kEveryLayer);
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kEveryLayer) const;

    // Called by colliders as they wake and are destroyed.
    void track(Collider* collider) { colliders_.push_back(collider); }
    void untrack(Collider* collider);

private:
    std::vector<Collider*> colliders_;
};

}  // namespace corvane
