// The in-game option panel: title, sound, dead ends, log, stop drawing and close. Its owner (the
// main scene) wires the buttons; the panel itself only labels them and shows or hides.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "game/main/MainDialogs.hpp"

namespace corvane {

class OtherDialog : public OptionPanel {
    CORVANE_COMPONENT(OtherDialog)
public:
    Ref<Button> btnTitle;
    Ref<Button> btnSound;
    Ref<Button> btnGallary;
    Ref<Button> btnLog;
    Ref<Button> btnDrawStop;
    Ref<Button> btnClose;

    void reflect(Reflector& r) override;

    void show() override;
    void hide() override;
    void setBtnDrawStop(bool enable) override;
    Button* entry(Entry which) const override;

protected:
    void awake() override;
};

}  // namespace corvane
