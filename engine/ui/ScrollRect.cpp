/*
 * Scrolls by moving the content's pivot, with the view and content compared as canvas-aligned
 * bounds. Drag and wheel input go through moveContent, which clamps, drops pending requests and
 * emits onValueChanged. The position setters move the content at once without emitting, and also
 * keep the request in pending_ so that layoutDone can repeat it when the content has its final
 * size.
 */
#include "engine/ui/ScrollRect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/ui/Canvas.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(ScrollRect);

void ScrollRect::reflect(Reflector& r) {
    r.field("content", content);
    r.field("viewport", viewport);
    r.field("horizontal", horizontal);
    r.field("vertical", vertical);
    r.field("scrollSensitivity", scrollSensitivity);
}

Rect ScrollRect::viewBounds() const {
    if (RectTransform* v = viewport.get()) return v->canvasBounds();
    return uiFrameOf(gameObject()).canvasBounds();
}

// For content 300 high in a view of 100, 200 is hidden; a content bottom 200 below the view's
// gives 1, the top. Content that fits reports 1 vertically and 0 horizontally, matching the edges
// it rests on, and this avoids dividing by zero.
glm::vec2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.get();
    if (!c) return {0, 0};
    Rect view = viewBounds(), bounds = c->canvasBounds();
    glm::vec2 out;
    for (int i = 0; i < 2; ++i) {
        float hidden = bounds.size[i] - view.size[i];
        out[i] = hidden > 0 ? (view.min[i] - bounds.min[i]) / hidden : (i == 1 ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollRect::setNormalizedPosition(glm::vec2 position) {
    for (int i = 0; i < 2; ++i) {
        pending_[i] = position[i];
        applyNormalized(i, position[i]);
    }
}

void ScrollRect::setVerticalNormalizedPosition(float v) {
    pending_[1] = v;
    applyNormalized(1, v);
}

void ScrollRect::setHorizontalNormalizedPosition(float h) {
    pending_[0] = h;
    applyNormalized(0, h);
}

// The inverse of normalizedPosition: with 200 hidden, n = 0.25 puts the content's lower edge 50
// below the view's. The value is not limited here, so one outside 0 to 1 leaves a gap until
// clampContent runs.
void ScrollRect::applyNormalized(int i, float n) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect view = viewBounds(), bounds = c->canvasBounds();
    float hidden = bounds.size[i] - view.size[i];
    glm::vec2 offset{0, 0};
    if (hidden > 0)
        offset[i] = view.min[i] - n * hidden - bounds.min[i];
    else  // fits: top or left edge on the viewport's
        offset[i] = i == 1 ? view.max().y - bounds.max().y : view.min.x - bounds.min.x;
    c->setCanvasPosition(c->canvasPosition() + offset);
}

// Corrects only scrolling axes. Content that fits is pinned to its top or left edge; longer
// content is pulled back if either end has come inside the view. Both ends cannot be inside at
// once, so one correction is enough.
void ScrollRect::clampContent() {
    RectTransform* c = content.get();
    if (!c) return;
    Rect view = viewBounds(), bounds = c->canvasBounds();
    glm::vec2 offset{0, 0};
    for (int i = 0; i < 2; ++i) {
        if (!scrolls(i)) continue;
        if (bounds.size[i] <= view.size[i])
            offset[i] = i == 1 ? view.max().y - bounds.max().y : view.min.x - bounds.min.x;
        else if (bounds.min[i] > view.min[i])
            offset[i] = view.min[i] - bounds.min[i];
        else if (bounds.max()[i] < view.max()[i])
            offset[i] = view.max()[i] - bounds.max()[i];
    }
    if (offset != glm::vec2(0)) c->setCanvasPosition(c->canvasPosition() + offset);
}

void ScrollRect::moveContent(glm::vec2 offset) {
    RectTransform* c = content.get();
    if (!c) return;
    for (int i = 0; i < 2; ++i)
        if (!scrolls(i)) offset[i] = 0;
    // Compared after clamping, so pushing against an end emits nothing.
    glm::vec2 before = normalizedPosition();
    c->setCanvasPosition(c->canvasPosition() + offset);
    clampContent();
    pending_[0] = pending_[1] = std::nullopt;  // the player's hand wins over an earlier request
    if (normalizedPosition() != before) onValueChanged.emit(normalizedPosition());
}

// None outside a screen-space canvas, which makes dragging do nothing there.
std::optional<glm::vec2> ScrollRect::pointerOnCanvas(const PointerEventData& e) const {
    Canvas* canvas = rootCanvasOf(gameObject());
    if (!canvas || !canvas->isScreenSpace()) return std::nullopt;
    return canvas->screenToCanvas(e.position);
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    auto p = pointerOnCanvas(e);
    if (!p || !content) return;
    dragging_ = true;
    dragStartPointer_ = *p;
    dragStartContent_ = content->canvasPosition();
}

void ScrollRect::onDrag(PointerEventData& e) {
    auto p = pointerOnCanvas(e);
    if (!dragging_ || !p || !content) return;
    // Measured from the start of the drag instead of adding up steps. If the pointer goes 50 units
    // past an end, the content waits there until the pointer has come back those 50, and so stays
    // under the same spot.
    glm::vec2 target = dragStartContent_ + (*p - dragStartPointer_);
    moveContent(target - content->canvasPosition());
}

// A y step of 1 at sensitivity 40 moves the content 40 canvas units down.
void ScrollRect::onScroll(PointerEventData& e) {
    // Turning the wheel away from the player brings the start of the content into view.
    moveContent({e.scrollDelta.x * scrollSensitivity, -e.scrollDelta.y * scrollSensitivity});
}

// Requests are applied before clamping, since the clamp has to judge the final position. Each is
// used once, so later layout passes leave the player's scrolling alone.
void ScrollRect::layoutDone() {
    for (int i = 0; i < 2; ++i) {
        if (!pending_[i]) continue;
        applyNormalized(i, *pending_[i]);
        pending_[i] = std::nullopt;
    }
    clampContent();
}

}  // namespace corvane
