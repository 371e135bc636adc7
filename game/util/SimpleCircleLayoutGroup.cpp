/*
 * Spreads the children by angle around the container's origin, each time the vertical layout step
 * runs or Arrange is called. UI children move by anchored position, others by local position with
 * their z kept.
 */
#include "game/util/SimpleCircleLayoutGroup.hpp"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/ui/RectTransform.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(SimpleCircleLayoutGroup);

void SimpleCircleLayoutGroup::reflect(Reflector& r) {
    r.field("radius", radius);
    r.field("offsetAngle", offsetAngle);
}

void SimpleCircleLayoutGroup::arrangeLayout(Axis axis) {
    if (axis == Axis::Y) Arrange();
}

void SimpleCircleLayoutGroup::Arrange() {
    std::vector<GameObject*> children = gameObject().children();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    // Integer division twice: half of the whole-circle step, so the children cover a half circle.
    int step = (360 / n) / 2;
    for (int i = 0; i < n; ++i) {
        // Four children get a step of 45 and stand at 0, 45, 90 and 135 degrees plus the offset.
        // Seven get 51, then 25, so the last stands at 150.
        float a = glm::radians(static_cast<float>(step * i) + offsetAngle);
        glm::vec2 p(radius * std::cos(a), radius * std::sin(a));
        if (RectTransform* rt = children[i]->getComponent<RectTransform>())
            rt->setAnchoredPosition(p);
        else
            children[i]->transform().setLocalPosition({p.x, p.y, children[i]->transform().localPosition().z});
    }
}

}  // namespace corvane
