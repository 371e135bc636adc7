/*
 * Passes a pointer click on to the button's listeners while it is interactable.
 */
#include "engine/ui/Button.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(Button);

void Button::onPointerClick(PointerEventData&) {
    if (isInteractable()) onClick.emit();
}

}  // namespace corvane
