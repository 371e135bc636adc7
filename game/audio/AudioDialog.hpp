// The sound dialog: music and effect volume sliders and the vibration switch. Moving a slider is
// heard at once; OK stores the three settings, cancel goes back to the stored volumes. Used by the
// settings screen, the music room and the main scene, which set it up hidden when they start.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace corvane {

class AudioDialog : public Component {
    CORVANE_COMPONENT(AudioDialog)
public:
    Ref<Text> textBgm;
    Ref<Text> textSe;
    Ref<Slider> bgmSlider;
    Ref<Slider> seSlider;
    Ref<Toggle> vibeToggle;
    Ref<Button> btnOk;
    Ref<Button> btnCancel;
    // The sliders have been filled once; before that their changes are not applied.
    bool initted = false;

    void reflect(Reflector& r) override;

    // Fills the controls with the stored settings and hides the dialog.
    void setup();
    void Show();
    void Hide();

    // The sliders' and the toggle's listener: both volumes applied at once.
    void OnValueChanged();
    void OnClickOk();
    void OnClickCancel();

protected:
    void awake() override;
};

}  // namespace corvane
