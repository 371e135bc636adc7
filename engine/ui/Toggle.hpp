// An on/off control: a click flips it; its mark graphic shows while it is on.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/PointerHandlers.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Signal.hpp"

namespace corvane {

class Toggle : public Selectable, public PointerClickHandler {
    CORVANE_COMPONENT(Toggle)
public:
    Ref<Graphic> graphic;  // the check mark
    Signal<bool> onValueChanged;

    void reflect(Reflector& r) override;
    void onPointerClick(PointerEventData&) override;

    bool isOn() const { return isOn_; }
    // Listeners hear only real changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

protected:
    void awake() override { showMark(); }

private:
    void showMark();

    bool isOn_ = true;
};

}  // namespace corvane
