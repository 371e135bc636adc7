// A scrolling view: the player drags the content (or turns the wheel) inside the viewport, and the
// content never leaves a gap at either end. The normalised position is 0 at the bottom (left) end
// and 1 at the top (right) end of the content, so vertical 1 shows the top. A content that fits
// the viewport sits at its top (left) edge. A position set before the content has been laid out
// is applied again after the layout pass.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/PointerHandlers.hpp"
#include "engine/ui/LayoutController.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Signal.hpp"

namespace corvane {

class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler,
                   public LayoutController {
    CORVANE_COMPONENT(ScrollRect)
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rectangle when not set
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 40;  // canvas units per wheel step
    Signal<glm::vec2> onValueChanged;

    void reflect(Reflector& r) override;

    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float h);

    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData&) override { dragging_ = false; }
    void onScroll(PointerEventData& e) override;

    void arrangeLayout(Axis) override {}
    void layoutDone() override;

private:
    bool scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Rect viewBounds() const;
    // Where `axis` of the content should be for position `n`; moves it there.
    void applyNormalized(int axis, float n);
    // Moves the content by `offset` canvas units on the scrolling axes, kept within its ends.
    void moveContent(glm::vec2 offset);
    void clampContent();
    std::optional<glm::vec2> pointerOnCanvas(const PointerEventData& e) const;

    std::optional<float> pending_[2];
    bool dragging_ = false;
    glm::vec2 dragStartPointer_{0, 0};
    glm::vec2 dragStartContent_{0, 0};
};

}  // namespace corvane
