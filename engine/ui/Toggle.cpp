/*
 * Flips a stored state on click and shows it by enabling or disabling the mark. The mark is
 * updated before listeners are called, and setting the state it already has does nothing.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/core/Reflector.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(Toggle);

void Toggle::reflect(Reflector& r) {
    reflectSelectable(r);
    r.field("isOn", isOn_);
    r.field("graphic", graphic);
}

void Toggle::onPointerClick(PointerEventData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    onValueChanged.emit(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showMark();
}

void Toggle::showMark() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

}  // namespace corvane
