// The sound dialog over the audio manager: slider changes heard at once, OK storing the settings,
// cancel bringing the stored volumes back; and the vibration event, which always plays its sound.
#include <gtest/gtest.h>

#include "audio_fixture.hpp"
#include "engine/core/GameObject.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/audio/AudioDialog.hpp"
#include "game/audio/Vibrate.hpp"
#include "game/core/PrefUtils.hpp"

namespace corvane {
namespace {

// Drives the sound dialog against a running audio manager, the settings store and a device that
// records what was started. A test builds the panel with makeDialog, moves its controls or emits
// button clicks, then reads the manager's channel volumes and the stored settings separately,
// because the two differ between a drag and the closing button. The manager is started before the
// dialog is built. The last test needs no dialog and calls vibrate directly.
class AudioDialogTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        writeClip("BGM", "A", 10);
        writeClip("SE", std::string(AudioDefine::SE_VIBE), 0.5);
        LangUtils::fontGirl = "Fonts/Cute";
        // Each entry's text is made from its own key, so a label filled from the wrong key fails
        // the comparison instead of passing by chance.
        for (const char* key : {"LABEL_BGM", "LABEL_SE", "LABEL_VIBE", "AUDIO_BTN_OK", "AUDIO_BTN_CANCEL"})
            LangUtils::sDictionary[key] = std::string("text of ") + key;
    }

    // The dialog panel as a scene would author it; awake runs once the fields are set.
    AudioDialog* makeDialog() {
        // Without the batch, addComponent would awake the dialog at once, while its control fields
        // were still null and the Label children did not exist.
        world.beginBatch();
        GameObject* panel = world.createObject("AudioDialog");
        auto* dialog = panel->addComponent<AudioDialog>();
        dialog->textBgm = world.createObject("TextBgm", panel)->addComponent<Text>();
        dialog->textSe = world.createObject("TextSe", panel)->addComponent<Text>();
        dialog->bgmSlider = world.createObject("BgmSlider", panel)->addComponent<Slider>();
        dialog->seSlider = world.createObject("SeSlider", panel)->addComponent<Slider>();
        GameObject* toggle = world.createObject("VibeToggle", panel);
        dialog->vibeToggle = toggle->addComponent<Toggle>();
        world.createObject("Label", toggle)->addComponent<Text>();
        // Each pair carries the address of the dialog's own field, so the assignment in the loop
        // fills btnOk and btnCancel themselves.
        for (auto [name, button] : {std::pair{"BtnOk", &dialog->btnOk}, std::pair{"BtnCancel", &dialog->btnCancel}}) {
            GameObject* b = world.createObject(name, panel);
            *button = b->addComponent<Button>();
            world.createObject("Label", b)->addComponent<Text>();
        }
        world.endBatch();
        return dialog;
    }
    // makeDialog puts a Label child under the toggle and each button but keeps no pointer to it,
    // so the text is reached through the control.
    static Text* labelOf(Component* c) { return c->gameObject().getComponentInChildren<Text>(true); }
};

// Neither setup nor Show is called here: building the panel has to be enough to fill the labels.
TEST_F(AudioDialogTest, LabelsAndFontsComeFromTheLanguage) {
    startManager();
    AudioDialog* dialog = makeDialog();
    const std::pair<Text*, const char*> labels[] = {
        {dialog->textBgm.get(), "text of LABEL_BGM"},
        {dialog->textSe.get(), "text of LABEL_SE"},
        {labelOf(dialog->vibeToggle.get()), "text of LABEL_VIBE"},
        {labelOf(dialog->btnOk.get()), "text of AUDIO_BTN_OK"},
        {labelOf(dialog->btnCancel.get()), "text of AUDIO_BTN_CANCEL"},
    };
    for (auto [text, expected] : labels) {
        EXPECT_EQ(text->text, expected);
        EXPECT_EQ(text->font, "Fonts/Cute") << expected;
    }
}

TEST_F(AudioDialogTest, SetupFillsTheControlsFromTheStoreAndHides) {
    // Saved before the manager starts, because it takes its channel volumes from the store at that
    // point.
    PrefUtils::saveSettingBgm(0.7f);
    PrefUtils::saveSettingSe(0.4f);
    PrefUtils::saveSettingVibe(false);
    AudioManager* audio = startManager();
    AudioDialog* dialog = makeDialog();

    dialog->bgmSlider->setValue(0.1f);  // before setup: not applied
    EXPECT_FLOAT_EQ(audio->_bgmSource->volume(), 0.7f);
    dialog->setup();
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    EXPECT_TRUE(dialog->initted);
    // Setup reads the store again, so the 0.1 put on the slider above gives way to 0.7.
    EXPECT_FLOAT_EQ(dialog->bgmSlider->value(), 0.7f);
    EXPECT_FLOAT_EQ(dialog->seSlider->value(), 0.4f);
    EXPECT_FLOAT_EQ(dialog->bgmSlider->maxValue, 1);
    EXPECT_FALSE(dialog->vibeToggle->isOn());
    dialog->Show();
    EXPECT_TRUE(dialog->gameObject().activeSelf());
}

TEST_F(AudioDialogTest, MovedTo02AndCancelledTheStoredVolumeReturnsAtOnceAndNothingIsSaved) {
    AudioManager* audio = startManager();
    audio->PlayBGM("A", 0.9f, true);
    AudioDialog* dialog = makeDialog();
    dialog->setup();
    dialog->Show();

    dialog->bgmSlider->setValue(0.2f);
    dialog->seSlider->setValue(0.3f);
    EXPECT_FLOAT_EQ(audio->_bgmSource->volume(), 0.2f) << "heard while dragging";
    // The last effect channel is read here and the first one after the cancel, so a change that
    // reaches only part of the list can be noticed.
    EXPECT_FLOAT_EQ(audio->_seSourceList[4]->volume(), 0.3f);
    dialog->vibeToggle->setIsOn(false);

    dialog->btnCancel->onClick.emit();
    // No setting was ever saved, so the stored volumes read as their default of 1.0, and that
    // replaces the dragged 0.2 and 0.3.
    EXPECT_FLOAT_EQ(audio->_bgmSource->volume(), 1.0f);
    EXPECT_FLOAT_EQ(audio->_seSourceList[0]->volume(), 1.0f);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    // The keys are looked up directly because a load falls back to a default and could not tell an
    // absent setting from one written with that value.
    for (std::string_view key : {PrefUtils::KEY_SETTING_BGM, PrefUtils::KEY_SETTING_SE, PrefUtils::KEY_SETTING_VIBE})
        EXPECT_FALSE(store.hasKey(key)) << key;
    EXPECT_EQ(music(*audio), "A playing");

    dialog->Show();  // opens again on the stored values
    EXPECT_FLOAT_EQ(dialog->bgmSlider->value(), 1.0f);
    EXPECT_TRUE(dialog->vibeToggle->isOn());
}

TEST_F(AudioDialogTest, OkAppliesStoresAndFlushesTheThreeSettings) {
    AudioManager* audio = startManager();
    AudioDialog* dialog = makeDialog();
    // Show comes without an earlier setup here, and OK still has to apply and store the values.
    dialog->Show();
    dialog->bgmSlider->setValue(0.2f);
    dialog->seSlider->setValue(0.6f);
    dialog->vibeToggle->setIsOn(false);

    dialog->btnOk->onClick.emit();
    EXPECT_FLOAT_EQ(PrefUtils::loadSettingBgm(), 0.2f);
    EXPECT_FLOAT_EQ(PrefUtils::loadSettingSe(), 0.6f);
    EXPECT_FALSE(PrefUtils::loadSettingVibe());
    EXPECT_FALSE(store.hasPendingChanges()) << "flushed";
    EXPECT_FLOAT_EQ(audio->_bgmSource->volume(), 0.2f);
    EXPECT_FLOAT_EQ(audio->_seSourceList[2]->volume(), 0.6f);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
}

TEST_F(AudioDialogTest, VibrationShakesOnlyWhenAllowedButTheSoundAlwaysPlays) {
    struct Case {
        bool canVibrate;
        bool settingOn;
        int vibrations;
    };
    // A shake needs both flags, so only the first of the four combinations expects one.
    const Case cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}, {false, false, 0}};
    startManager();
    for (const Case& c : cases) {
        platform.vibration().available = c.canVibrate;
        // The platform and the device live through all rows. Without these resets the second row
        // would still see the first row's shake and start.
        platform.vibration().vibrations = 0;
        PrefUtils::saveSettingVibe(c.settingOn);
        device.clearStarts();

        vibrate();
        // Effects start on the frame after the request, so one has to run before the recorded
        // starts are read.
        driver.frames(1);
        EXPECT_EQ(platform.vibration().vibrations, c.vibrations) << c.canVibrate << c.settingOn;
        ASSERT_EQ(device.starts().size(), 1u) << c.canVibrate << c.settingOn;
        EXPECT_EQ(device.starts()[0].clip, "baibu_cut");
        driver.advance(0.5);  // the buzz ends before the next case
    }
}

}  // namespace
}  // namespace corvane
