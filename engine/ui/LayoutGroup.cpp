/*
 * Gives the concrete groups their shared fields, their participating children in hierarchy order,
 * and the rectangles they measure against.
 */
#include "engine/ui/LayoutGroup.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/ui/RectTransform.hpp"

namespace corvane {

void LayoutGroup::reflectGroup(Reflector& r) {
    r.field("padding", padding);
    r.field("childAlignment", childAlignment, alignmentNames());
}

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    for (GameObject* child : gameObject().children())
        if (child->activeSelf())
            if (auto* rt = child->getComponent<RectTransform>()) out.push_back(rt);
    return out;
}

Rect LayoutGroup::ownRect() const { return uiFrameOf(gameObject()).rect; }

float LayoutGroup::currentSize(const RectTransform& child, const Rect& parent, Axis axis) {
    int i = static_cast<int>(axis);
    // `sizeDelta` is added to the anchored span: anchors 0 to 1 in a parent of 300 with a delta of
    // -20 give 280, while equal anchors leave the delta alone.
    return parent.size[i] * (child.anchorMax[i] - child.anchorMin[i]) + child.sizeDelta[i];
}

}  // namespace corvane
