// Base of the shapes raycasts can strike. A collider takes part while it is enabled and its object
// is active in the hierarchy; it tests rays in its object's local space, so position, rotation and
// (non-uniform, even negative) scale of the object and its parents all apply.
#pragma once

#include <optional>

#include "engine/core/Component.hpp"
#include "engine/physics/Ray.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace corvane {

class Collider : public Component {
public:
    // Where `ray` (world space) first strikes this shape within `maxDistance`, or none. A ray that
    // starts inside a box does not strike it. Ignores whether the collider is enabled.
    std::optional<RaycastHit> intersect(const Ray& ray, float maxDistance) const;

protected:
    // Ray in the object's local space: local point = origin + t * direction, where t is the world
    // distance along the world ray.
    struct LocalRay {
        glm::vec3 origin;
        glm::vec3 direction;
    };
    struct LocalHit {
        float distance;
        glm::vec3 localNormal;
        glm::vec2 textureCoord{0, 0};
    };
    virtual std::optional<LocalHit> intersectLocal(const LocalRay& ray) const = 0;

    void awake() override;
    void onDestroy() override;
};

}  // namespace corvane
