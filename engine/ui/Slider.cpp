/*
 * Turns a press or drag into a stored value, and that value into anchors. The pointer position
 * becomes a share of the track, passes through setNormalizedValue to setValue, and is clamped
 * before showValue moves the fill and handle. Listeners are called last, so they find the anchors
 * already updated.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/ui/Canvas.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(Slider);

void Slider::reflect(Reflector& r) {
    reflectSelectable(r);
    r.field("minValue", minValue);
    r.field("maxValue", maxValue);
    r.field("value", value_);
    r.field("wholeNumbers", wholeNumbers);
    r.field("direction", direction, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    r.field("fillRect", fillRect);
    r.field("handleRect", handleRect);
}

Axis Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? Axis::X : Axis::Y;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero. A minimum above the maximum still works: from 10 to 0,
    // value 8 gives -2 / -10 = 0.2.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setValue(float v) {
    float before = value_;
    setValueWithoutNotify(v);
    // Compared after clamping and rounding, so with whole numbers a drag from 2 to 2.3 stores 2
    // again and notifies nobody.
    if (value_ != before) onValueChanged.emit(value_);
}

void Slider::setValueWithoutNotify(float v) {
    // std::clamp needs its bounds in order, while the slider's ends may be given either way round.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    value_ = v;
    showValue();
}

void Slider::showValue() {
    const int i = static_cast<int>(axis());
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        // Only the slider's own axis is written. At n = 0.25 the fill spans 0 to 0.25, or 0.75 to
        // 1 when reversed.
        fill->anchorMin[i] = reversed() ? 1 - n : 0;
        fill->anchorMax[i] = reversed() ? 1 : n;
    }
    if (RectTransform* handle = handleRect.get()) {
        float at = reversed() ? 1 - n : n;
        handle->anchorMin[i] = handle->anchorMax[i] = at;
    }
}

void Slider::onPointerDown(PointerEventData& e) {
    if (isInteractable()) setFromPointer(e);
}

void Slider::onDrag(PointerEventData& e) {
    if (isInteractable()) setFromPointer(e);
}

void Slider::setFromPointer(const PointerEventData& e) {
    Canvas* canvas = rootCanvasOf(gameObject());
    if (!canvas || !canvas->isScreenSpace()) return;
    // The handle travels within its parent; without a handle, within the fill's parent or the slider.
    const GameObject* area = &gameObject();
    if (RectTransform* h = handleRect.get(); h && h->gameObject().parent())
        area = h->gameObject().parent();
    else if (RectTransform* f = fillRect.get(); f && f->gameObject().parent())
        area = f->gameObject().parent();
    UiFrame frame = uiFrameOf(*area);
    auto local = frame.canvasToLocal(canvas->screenToCanvas(e.position));
    const int i = static_cast<int>(axis());
    // No local point or an empty track leaves the value as it was; the size is a divisor below.
    if (!local || frame.rect.size[i] <= 0) return;
    // With the track starting at -50 and 200 long, a local 0 gives 50 / 200 = 0.25, which reversed
    // becomes 0.75. Positions beyond the ends clamp to them.
    float n = std::clamp(((*local)[i] - frame.rect.min[i]) / frame.rect.size[i], 0.0f, 1.0f);
    setNormalizedValue(reversed() ? 1 - n : n);
}

}  // namespace corvane
