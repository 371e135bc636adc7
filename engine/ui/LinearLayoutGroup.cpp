/*
 * Measures and places the children of a row or column, one axis per call. measureLayout leaves the
 * group's wanted length in preferred_, while arrangeLayout reads the group's present rectangle and
 * writes each child through placeInParent. Both take a child's preferred size where the group
 * controls that axis and its current size otherwise. Since arranging works from the rectangle as
 * it stands, the group's own size on an axis has to be settled first.
 */
#include "engine/ui/LinearLayoutGroup.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/ui/RectTransform.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(VerticalLayoutGroup);
CORVANE_REGISTER_COMPONENT(HorizontalLayoutGroup);

void LinearLayoutGroup::reflectLinear(Reflector& r) {
    reflectGroup(r);
    r.field("spacing", spacing);
    r.field("childControlWidth", childControlWidth);
    r.field("childControlHeight", childControlHeight);
    r.field("childForceExpandWidth", childForceExpandWidth);
    r.field("childForceExpandHeight", childForceExpandHeight);
}

// Sums the sizes along the main axis and takes the largest across it. Children of 20, 30 and 40
// with spacing 5 need 90 + 10 = 100 along the row, but 40 across, plus padding in both cases.
void LinearLayoutGroup::measureLayout(Axis axis) {
    std::vector<RectTransform*> children = layoutChildren();
    Rect rect = ownRect();
    float total = 0;
    for (RectTransform* child : children) {
        float size = controls(axis) ? preferredSizeOf(child->gameObject(), axis) : currentSize(*child, rect, axis);
        total = axis == mainAxis_ ? total + size : std::max(total, size);
    }
    // The empty check matters: size() - 1 is unsigned and would wrap to a huge number for no
    // children.
    if (axis == mainAxis_ && !children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    preferred_[static_cast<int>(axis)] = total + paddingTotal(axis);
}

void LinearLayoutGroup::arrangeLayout(Axis axis) {
    if (axis == mainAxis_)
        arrangeAlong(axis);
    else
        arrangeAcross(axis);
}

void LinearLayoutGroup::arrangeAlong(Axis axis) {
    std::vector<RectTransform*> children = layoutChildren();
    if (children.empty()) return;
    const int i = static_cast<int>(axis);
    const Rect rect = ownRect();
    const float inner = rect.size[i] - paddingTotal(axis);
    const float n = static_cast<float>(children.size());

    std::vector<float> sizes;
    float total = spacing * (n - 1);
    for (RectTransform* child : children) {
        sizes.push_back(controls(axis) ? preferredSizeOf(child->gameObject(), axis) : currentSize(*child, rect, axis));
        total += sizes.back();
    }
    // Never negative, so children too long for the group start at its leading edge and run past
    // the far one.
    float leftover = std::max(0.0f, inner - total);
    float slotExtra = 0;
    // With 60 left over and three children, controlled ones each grow by 20; uncontrolled ones
    // keep their size and get a slot 20 longer. Either way the space is spent, so leftover becomes
    // 0 and the cursor starts at the leading edge.
    if (expands(axis) && leftover > 0) {
        if (controls(axis))
            for (float& s : sizes) s += leftover / n;
        else
            slotExtra = leftover / n;
        leftover = 0;
    }

    // Rows run left to right; columns top to bottom.
    const float along = alignmentFraction(childAlignment)[i];
    // The share of free space before the first child. The y fraction counts upwards while a column
    // starts at the top, so it is flipped: 1 (top) leaves nothing above.
    const float leading = axis == Axis::X ? along : 1 - along;
    float cursor = leftover * leading;
    for (size_t k = 0; k < children.size(); ++k) {
        float inSlot = slotExtra * leading;
        float startFromLeadingEdge = cursor + inSlot;
        // placeInParent wants the distance from the lower edge, so a column converts: with inner
        // 100 and no padding, a first child of 20 gets inset 80 and touches the top.
        float inset = axis == Axis::X ? paddingLow(axis) + startFromLeadingEdge
                                      : paddingLow(axis) + inner - startFromLeadingEdge - sizes[k];
        children[k]->placeInParent(rect, axis, inset, sizes[k]);
        cursor += sizes[k] + slotExtra + spacing;
    }
}

void LinearLayoutGroup::arrangeAcross(Axis axis) {
    const int i = static_cast<int>(axis);
    const Rect rect = ownRect();
    const float inner = rect.size[i] - paddingTotal(axis);
    const float across = alignmentFraction(childAlignment)[i];
    for (RectTransform* child : layoutChildren()) {
        float size = !controls(axis) ? currentSize(*child, rect, axis)
                     : expands(axis) ? inner
                                     : preferredSizeOf(child->gameObject(), axis);
        // A child larger than the inner length makes the difference negative; at fraction 0.5 it
        // then overhangs both sides equally.
        child->placeInParent(rect, axis, paddingLow(axis) + (inner - size) * across, size);
    }
}

}  // namespace corvane
