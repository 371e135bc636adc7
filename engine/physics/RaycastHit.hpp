// What a raycast struck: the collider (and so its object), the world point, the distance along the
// ray, the surface normal and, for quads, the texture coordinate.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.hpp"

namespace corvane {

class Collider;
class GameObject;

struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0, 0, 0};
    glm::vec3 normal{0, 0, 0};  // unit length, facing the ray's origin
    float distance = 0;
    // (u, v) in 0..1 over a quad collider, (0, 0) at its local (-0.5, -0.5); (0, 0) for boxes.
    glm::vec2 textureCoord{0, 0};

    // The struck object; none once the collider is gone.
    GameObject* gameObject() const;
};

}  // namespace corvane
