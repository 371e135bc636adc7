// A control that calls its listeners when clicked, if it is interactable.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/input/PointerHandlers.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Signal.hpp"

namespace corvane {

class Button : public Selectable, public PointerClickHandler {
    CORVANE_COMPONENT(Button)
public:
    Signal<> onClick;

    void reflect(Reflector& r) override { reflectSelectable(r); }
    void onPointerClick(PointerEventData&) override;
};

}  // namespace corvane
