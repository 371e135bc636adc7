// The rectangle of a UI element relative to its parent's: anchors (fractions of the parent's
// rectangle), pivot (fraction of its own), size delta (its size beyond the anchors' span). The
// anchored position, the pivot's offset from the anchors' reference point, is the object's
// Transform local position x and y, so position tweens move UI too; scale and rotation come from
// the Transform as well and turn the element about its pivot.
//
// Every element has a frame: origin at its pivot, canvas units, turned and scaled like the
// element. Its rectangle is expressed in that frame, and the frame maps to the canvas (origin at
// the canvas's lower-left corner). An object under a canvas without a RectTransform behaves as one
// of size zero anchored at its parent's centre.
#pragma once

#include <optional>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Rect.hpp"

namespace corvane {

// Where an element is and how big, in its own frame, and how that frame maps to its canvas.
struct UiFrame {
    glm::mat3 toCanvas{1.0f};
    Rect rect;

    glm::vec2 localToCanvas(glm::vec2 local) const;
    // None when the frame is degenerate (a scale of zero).
    std::optional<glm::vec2> canvasToLocal(glm::vec2 canvas) const;
    // The rectangle's corners in canvas units: lower-left, upper-left, upper-right, lower-right.
    void canvasCorners(glm::vec2 out[4]) const;
    // The smallest canvas-aligned rectangle holding the corners.
    Rect canvasBounds() const;
};

class RectTransform : public Component {
    CORVANE_COMPONENT(RectTransform)
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100, 100};

    void reflect(Reflector& r) override;

    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(glm::vec2 p);

    // The element's rectangle in its own frame (origin at the pivot).
    Rect rect() const;
    UiFrame frame() const;
    // The pivot in canvas units, and moving the element so that its pivot lands on `canvas`.
    glm::vec2 canvasPosition() const;
    void setCanvasPosition(glm::vec2 canvas);
    Rect canvasBounds() const { return frame().canvasBounds(); }
    bool containsCanvasPoint(glm::vec2 canvas) const;

    // Sets the size along `axis`, keeping anchors and pivot.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Places the rectangle along `axis` so that it starts `inset` units above the lower edge of
    // `parentRect` (the parent's rectangle in the parent's frame) with length `size`; anchors and
    // pivot stay. What layout groups use.
    void placeInParent(const Rect& parentRect, Axis axis, float inset, float size);

    // The parent's rectangle in the parent's frame.
    Rect parentRect() const;
};

// The frame of any object under a canvas (RectTransform or not). Outside a canvas the object is
// its own root.
UiFrame uiFrameOf(const GameObject& object);
// The frame of `child` given its parent's frame; what tree walks use to avoid climbing up again.
UiFrame childUiFrame(const UiFrame& parent, const GameObject& child);

}  // namespace corvane
