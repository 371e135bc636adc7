// What the layout groups share: padding inside their rectangle, where the children sit when they
// do not fill it, and which children take part (active ones with a RectTransform).
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.hpp"
#include "engine/ui/Alignment.hpp"
#include "engine/ui/LayoutController.hpp"
#include "engine/ui/Rect.hpp"

namespace corvane {

class RectTransform;

class LayoutGroup : public Component, public LayoutController, public LayoutSource {
public:
    glm::vec4 padding{0, 0, 0, 0};  // left, right, top, bottom
    Alignment childAlignment = Alignment::UpperLeft;

    float preferredSize(Axis axis) const override { return preferred_[static_cast<int>(axis)]; }

protected:
    void reflectGroup(Reflector& r);

    std::vector<RectTransform*> layoutChildren() const;
    // This group's rectangle in its own frame.
    Rect ownRect() const;
    // Padding before and after the content along `axis` (left and right; bottom and top).
    float paddingLow(Axis axis) const { return axis == Axis::X ? padding.x : padding.w; }
    float paddingHigh(Axis axis) const { return axis == Axis::X ? padding.y : padding.z; }
    float paddingTotal(Axis axis) const { return paddingLow(axis) + paddingHigh(axis); }
    // The child's current size along `axis` inside a parent of rectangle `parent`.
    static float currentSize(const RectTransform& child, const Rect& parent, Axis axis);

    float preferred_[2] = {0, 0};
};

}  // namespace corvane
