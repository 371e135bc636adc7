// A box in its object's local space: `center` and full `size` along each local axis.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/physics/Collider.hpp"

namespace corvane {

class BoxCollider : public Collider {
    CORVANE_COMPONENT(BoxCollider)
public:
    glm::vec3 center{0, 0, 0};
    glm::vec3 size{1, 1, 1};

    void reflect(Reflector& r) override;

protected:
    std::optional<LocalHit> intersectLocal(const LocalRay& ray) const override;
};

}  // namespace corvane
