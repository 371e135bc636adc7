/*
 * Turns anchors, pivots, size deltas and Transforms into frames, and writes positions and sizes
 * back the other way. uiFrameOf climbs to the outermost canvas and then descends through
 * childUiFrame, multiplying one matrix per level. Nothing is cached: each query such as rect() or
 * canvasPosition() walks the chain again, so it sees changes at once but costs a climb. The
 * setters change only sizeDelta and the Transform's local position, leaving anchors and pivot
 * alone.
 */
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/ui/Canvas.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(RectTransform);

// --- UiFrame ---

glm::vec2 UiFrame::localToCanvas(glm::vec2 local) const {
    glm::vec3 p = toCanvas * glm::vec3(local, 1.0f);
    return {p.x, p.y};
}

std::optional<glm::vec2> UiFrame::canvasToLocal(glm::vec2 canvas) const {
    // The determinant is the area scale of the frame, so a zero scale on one axis is enough to
    // make it uninvertible.
    if (std::abs(glm::determinant(toCanvas)) < 1e-12f) return std::nullopt;
    glm::vec3 p = glm::inverse(toCanvas) * glm::vec3(canvas, 1.0f);
    return glm::vec2(p.x, p.y);
}

void UiFrame::canvasCorners(glm::vec2 out[4]) const {
    glm::vec2 lo = rect.min, hi = rect.max();
    out[0] = localToCanvas(lo);
    out[1] = localToCanvas({lo.x, hi.y});
    out[2] = localToCanvas(hi);
    out[3] = localToCanvas({hi.x, lo.y});
}

// All four corners are needed because a turned element's extremes can be at any of them: a 100 by
// 100 square turned 45 degrees has bounds about 141 wide.
Rect UiFrame::canvasBounds() const {
    glm::vec2 c[4];
    canvasCorners(c);
    glm::vec2 lo = c[0], hi = c[0];
    for (const glm::vec2& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::fromMinMax(lo, hi);
}

// --- frames ---

namespace {

struct Placement {
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{0.0f};
};

// The fallback size is zero, unlike the 100 by 100 that a new RectTransform starts with.
Placement placementOf(const GameObject& object) {
    if (const auto* rt = object.getComponent<RectTransform>())
        return {rt->anchorMin, rt->anchorMax, rt->pivot, rt->sizeDelta};
    return {};
}

// Turn and scale of the element in 2D: the Transform's rotation and scale seen along z.
glm::mat3 frameMatrix(const Transform& t, glm::vec2 origin) {
    // Only the x and y parts of the turned, scaled axes are kept, so a turn about x or y shows as
    // foreshortening: 60 degrees about y halves the width.
    glm::mat4 rs = glm::mat4_cast(t.localRotation()) * glm::scale(glm::mat4(1.0f), t.localScale());
    glm::mat3 m(1.0f);
    m[0] = {rs[0].x, rs[0].y, 0};
    m[1] = {rs[1].x, rs[1].y, 0};
    m[2] = {origin.x, origin.y, 1};
    return m;
}

// A screen-space canvas has its origin at the lower-left corner and its size from
// referenceResolution. Another root has its origin at its pivot and its size from sizeDelta alone,
// as there is no parent for anchors to span. The root's own Transform is not applied in either
// case.
UiFrame rootFrame(const GameObject& object) {
    const auto* canvas = object.getComponent<Canvas>();
    if (canvas && canvas->isScreenSpace()) return {glm::mat3(1.0f), {{0, 0}, canvas->referenceResolution}};
    Placement p = placementOf(object);
    return {glm::mat3(1.0f), {-p.pivot * p.sizeDelta, p.sizeDelta}};
}

}  // namespace

// In a parent 400 wide, anchors 0 and 1 with sizeDelta -20 give a width of 380. With pivot 0.5 the
// reference point is the parent's middle, the local position shifts the origin from there, and the
// rectangle runs from -190 to 190 in the child's frame.
UiFrame childUiFrame(const UiFrame& parent, const GameObject& child) {
    Placement p = placementOf(child);
    const Rect& outer = parent.rect;
    glm::vec2 anchorLo = outer.min + p.anchorMin * outer.size;
    glm::vec2 anchorHi = outer.min + p.anchorMax * outer.size;
    glm::vec2 size = anchorHi - anchorLo + p.sizeDelta;
    glm::vec2 reference = anchorLo + (anchorHi - anchorLo) * p.pivot;
    glm::vec3 local = child.transform().localPosition();
    glm::vec2 origin = reference + glm::vec2(local.x, local.y);
    return {parent.toCanvas * frameMatrix(child.transform(), origin), {-p.pivot * size, size}};
}

UiFrame uiFrameOf(const GameObject& object) {
    // The chain from the outermost canvas down to the object.
    std::vector<const GameObject*> chain;
    size_t rootIndex = 0;
    for (const GameObject* g = &object; g; g = g->parent()) {
        // Each canvas met on the way up overwrites the index, so the outermost wins and nested
        // canvases are placed like ordinary elements.
        if (g->getComponent<Canvas>()) rootIndex = chain.size();
        chain.push_back(g);
    }
    if (!chain[rootIndex]->getComponent<Canvas>()) rootIndex = 0;  // under no canvas: its own root
    UiFrame frame = rootFrame(*chain[rootIndex]);
    // The chain runs from object to root, so this counts down from just below the root to index 0;
    // for a root index of 0 the body never runs.
    for (size_t i = rootIndex; i-- > 0;) frame = childUiFrame(frame, *chain[i]);
    return frame;
}

// --- RectTransform ---

void RectTransform::reflect(Reflector& r) {
    r.field("anchorMin", anchorMin);
    r.field("anchorMax", anchorMax);
    r.field("pivot", pivot);
    r.field("sizeDelta", sizeDelta);
}

glm::vec2 RectTransform::anchoredPosition() const {
    const glm::vec3& p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(glm::vec2 p) {
    glm::vec3 local = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, local.z});
}

Rect RectTransform::rect() const { return frame().rect; }

UiFrame RectTransform::frame() const { return uiFrameOf(gameObject()); }

// Empty without a parent under a canvas, in which case setSizeWithCurrentAnchors makes sizeDelta
// the whole size.
Rect RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent && rootCanvasOf(*parent) ? uiFrameOf(*parent).rect : Rect{};
}

glm::vec2 RectTransform::canvasPosition() const { return frame().localToCanvas({0, 0}); }

// Both points are taken into the parent's frame, where the anchored position is measured. Adding
// their difference cancels the anchors' reference point, which therefore need not be worked out.
void RectTransform::setCanvasPosition(glm::vec2 canvas) {
    GameObject* parent = gameObject().parent();
    if (!parent || !rootCanvasOf(*parent)) {
        setAnchoredPosition(canvas);
        return;
    }
    UiFrame parentFrame = uiFrameOf(*parent);
    auto target = parentFrame.canvasToLocal(canvas);
    auto current = parentFrame.canvasToLocal(canvasPosition());
    if (!target || !current) return;  // a parent scaled to nothing has no point to move to
    setAnchoredPosition(anchoredPosition() + (*target - *current));
}

bool RectTransform::containsCanvasPoint(glm::vec2 canvas) const {
    UiFrame f = frame();
    auto local = f.canvasToLocal(canvas);
    return local && f.rect.contains(*local);
}

// Solves childUiFrame's size formula for sizeDelta: 380 wanted in a parent of 400 with anchors 0
// and 1 gives -20. The pivot stays where it is, so the edges move around it.
void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    sizeDelta[i] = size - parentRect().size[i] * (anchorMax[i] - anchorMin[i]);
}

// The inverse of childUiFrame on one axis, ignoring the element's own scale and turn. With an
// outer range of 0 to 400, anchors and pivot at 0.5, inset 10 and size 100, the reference is 200
// and the pivot belongs at 60, so the position becomes -140.
void RectTransform::placeInParent(const Rect& outer, Axis axis, float inset, float size) {
    int i = static_cast<int>(axis);
    float anchorLo = outer.min[i] + anchorMin[i] * outer.size[i];
    float anchorHi = outer.min[i] + anchorMax[i] * outer.size[i];
    sizeDelta[i] = size - (anchorHi - anchorLo);
    float reference = anchorLo + (anchorHi - anchorLo) * pivot[i];
    float pivotAt = outer.min[i] + inset + pivot[i] * size;
    // Read back first so that the other axis keeps its position; layout places the two axes in
    // separate calls.
    glm::vec2 pos = anchoredPosition();
    pos[i] = pivotAt - reference;
    setAnchoredPosition(pos);
}

}  // namespace corvane
