/*
 * Ties the volume sliders, the vibration switch and the two buttons to the stored settings and the
 * running audio. The listeners connected in awake pass slider changes straight to AudioManager, so
 * they are heard but not stored. Only OK writes to PrefUtils; cancel reads the old volumes back
 * from it. Setup refills the controls from the stored settings, and Show runs it at each opening,
 * so changes left unsaved do not come back.
 */
#include "game/audio/AudioDialog.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(AudioDialog);

namespace {

float valueOf(const Ref<Slider>& slider) { return slider ? slider->value() : 0.0f; }

}  // namespace

void AudioDialog::reflect(Reflector& r) {
    r.field("textBgm", textBgm);
    r.field("textSe", textSe);
    r.field("bgmSlider", bgmSlider);
    r.field("seSlider", seSlider);
    r.field("vibeToggle", vibeToggle);
    r.field("btnOk", btnOk);
    r.field("btnCancel", btnCancel);
}

void AudioDialog::awake() {
    using LangUtils::FONTTYPE;
    using LangUtils::KEY;
    // The switch has no label field of its own, so its text is looked up under it; without one a
    // warning is logged and the rest is still set up.
    Text* vibeLabel = vibeToggle ? vibeToggle->gameObject().getComponentInChildren<Text>(true) : nullptr;
    if (!vibeLabel) LogUtils::warning("AudioDialog: the vibration toggle has no label");
    for (Text* label : {textBgm.get(), textSe.get(), vibeLabel})
        if (label) LangUtils::applyFont(label, FONTTYPE::CUTE);
    LangUtils::applyFont(btnOk.get(), FONTTYPE::CUTE);
    LangUtils::applyFont(btnCancel.get(), FONTTYPE::CUTE);
    LangUtils::applyLangForText(textBgm.get(), KEY::LABEL_BGM);
    LangUtils::applyLangForText(textSe.get(), KEY::LABEL_SE);
    if (vibeLabel) LangUtils::applyLangForText(vibeLabel, KEY::LABEL_VIBE);
    LangUtils::applyLangForButton(btnOk.get(), KEY::AUDIO_BTN_OK);
    LangUtils::applyLangForButton(btnCancel.get(), KEY::AUDIO_BTN_CANCEL);

    // Each listener holds this reference and tests it before calling, so one that fires without a
    // dialog does nothing.
    const Ref<AudioDialog> self(this);
    for (Slider* slider : {bgmSlider.get(), seSlider.get()})
        if (slider)
            slider->onValueChanged.connect([self](float) {
                if (self) self->OnValueChanged();
            });
    if (Toggle* toggle = vibeToggle.get())
        toggle->onValueChanged.connect([self](bool) {
            if (self) self->OnValueChanged();
        });
    if (Button* ok = btnOk.get())
        ok->onClick.connect([self] {
            if (self) self->OnClickOk();
        });
    if (Button* cancel = btnCancel.get())
        cancel->onClick.connect([self] {
            if (self) self->OnClickCancel();
        });
}

void AudioDialog::setup() {
    // Filled without notice: the stored volumes are already the ones in force.
    const std::pair<Slider*, float> sliders[] = {{bgmSlider.get(), PrefUtils::loadSettingBgm()},
                                                 {seSlider.get(), PrefUtils::loadSettingSe()}};
    for (auto [slider, stored] : sliders)
        if (slider) {
            // The range is set before the value, so the stored volume lands on a scale from 0 to
            // 1.
            slider->minValue = 0;
            slider->maxValue = 1;
            slider->setValueWithoutNotify(stored);
        }
    if (Toggle* toggle = vibeToggle.get()) toggle->setIsOnWithoutNotify(PrefUtils::loadSettingVibe());
    Hide();
    initted = true;
}

void AudioDialog::Show() {
    // The refill ends by hiding the dialog, so it has to come before the object is made active.
    setup();
    gameObject().setActive(true);
}

void AudioDialog::Hide() { gameObject().setActive(false); }

void AudioDialog::OnValueChanged() {
    // Until setup has filled the sliders, their positions say nothing about the stored volumes and
    // must not be applied.
    if (!initted) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->ChangeVolume(valueOf(bgmSlider), valueOf(seSlider));
}

void AudioDialog::OnClickOk() {
    const float bgm = valueOf(bgmSlider);
    const float se = valueOf(seSlider);
    if (AudioManager* audio = AudioManager::Instance()) audio->ChangeVolume(bgm, se);
    PrefUtils::saveSettingBgm(bgm);
    PrefUtils::saveSettingSe(se);
    // With no toggle the stored choice is written back unchanged.
    PrefUtils::saveSettingVibe(vibeToggle ? vibeToggle->isOn() : PrefUtils::loadSettingVibe());
    PrefUtils::save();
    Hide();
}

void AudioDialog::OnClickCancel() {
    // The sliders may still stand at the rejected positions; the next Show resets them.
    if (AudioManager* audio = AudioManager::Instance())
        audio->ChangeVolume(PrefUtils::loadSettingBgm(), PrefUtils::loadSettingSe());
    Hide();
}

}  // namespace corvane
