// A value between a minimum and a maximum that the player sets by pressing or dragging along the
// slider; its fill and handle follow the value.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/PointerHandlers.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Signal.hpp"

namespace corvane {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public PointerDownHandler, public DragHandler {
    CORVANE_COMPONENT(Slider)
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;    // stretched from the start to the value
    Ref<RectTransform> handleRect;  // placed at the value; its parent is the area pressed along
    Signal<float> onValueChanged;

    void reflect(Reflector& r) override;
    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;

    float value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); listeners hear only real changes.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // The value as a share of the range, 0..1.
    float normalizedValue() const;
    void setNormalizedValue(float n) { setValue(minValue + (maxValue - minValue) * n); }

protected:
    void awake() override { setValueWithoutNotify(value_); }

private:
    void setFromPointer(const PointerEventData& e);
    void showValue();
    Axis axis() const;
    bool reversed() const;

    float value_ = 0;
};

}  // namespace corvane
