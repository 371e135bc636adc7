/*
 * Builds a list of tracks from the sound table and plays the one tapped. Start labels the screen,
 * builds the rows through repaint and prepares the hidden sound dialog. Repaint creates rows in
 * table order, and each button carries its row's index, which onSelect uses for both the record
 * and the cell; the two lists must therefore stay in step. Leaving stops the music and fades to
 * the settings scene.
 */
#include "game/audio/SoundController.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/TableLoader.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/ScreenLabels.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(SoundController);

namespace {

// A line the table's layout refuses is logged with its place and left out; the other tracks stay.
std::vector<SoundEntity> loadSoundTable() {
    const std::string path = GameDefine::PATH_SCENARIO + "sound";
    return loadTableSkippingBadLines<SoundEntity>(path);
}

}  // namespace

void SoundController::reflect(Reflector& r) {
    r.field("content", content);
    r.field("cellTemplate", cellTemplate);
    r.field("orgText", orgText);
    r.field("audioDialog", audioDialog);
    r.field("titleText", titleText);
    r.field("btnSound", btnSound);
    r.field("btnBack", btnBack);
}

void SoundController::start() {
    if (Text* text = orgText.get()) {
        LangUtils::applyFont(text, LangUtils::FONTTYPE::SERIOUS);
        // No track is chosen yet, so the text placed in the scene is emptied until a row is
        // tapped.
        text->text.clear();
    }
    ScreenLabels::label(titleText.get(), LangUtils::FONTTYPE::CUTE, LangUtils::KEY::SETTING_MENU_MAOU);
    ScreenLabels::label(btnSound.get(), LangUtils::FONTTYPE::CUTE, LangUtils::KEY::SETTING_MENU_SOUND,
                        [this] { showAudioDialog(); });
    ScreenLabels::label(btnBack.get(), LangUtils::FONTTYPE::CUTE, LangUtils::KEY::COLLECTION_BTN_BACK,
                        [this] { goBack(); });
    repaint();
    if (AudioDialog* dialog = audioDialog.get()) dialog->setup();
}

void SoundController::repaint() {
    listIndex = loadSoundTable();
    // The cells and the highlight refer to rows that are about to be deleted, so they are dropped
    // first.
    cells_.clear();
    currentListItem.reset();
    GameObject* parent = content.get();
    if (!parent) {
        LogUtils::error("SoundController: no list content");
        return;
    }
    TobelUtils::deleteAllChildren(parent);
    for (std::size_t i = 0; i < listIndex.size(); ++i) {
        GameObject* row = instantiate(world(), cellTemplate, parent);
        SoundCell* cell = row ? row->getComponent<SoundCell>() : nullptr;
        // If row 1 of three fails, an empty reference takes its place and row 2 still finds record
        // 2.
        if (!cell) {
            LogUtils::error("SoundController: the row template {} has no SoundCell", cellTemplate);
            if (row) world().destroy(row);
            cells_.emplace_back();  // keeps rows aligned with the table
            continue;
        }
        row->transform().setLocalScale({1, 1, 1});
        if (Text* title = cell->textTitle.get()) title->text = listIndex[i].title;
        // The index is captured by value; the handler looks up the record and the cell when
        // tapped.
        if (Button* button = cell->btnSelect.get()) button->onClick.connect([this, i] { onSelect(i); });
        cell->selected(false);
        cells_.push_back(cell);
    }
}

void SoundController::onSelect(std::size_t index) {
    if (index >= listIndex.size()) return;
    // The old highlight goes off before the new one comes on; in the other order, tapping the same
    // row twice would leave it unlit.
    if (SoundCell* previous = currentListItem.get()) previous->selected(false);
    if (SoundCell* cell = cells_[index].get()) {
        cell->selected(true);
        currentListItem = cell;
    }
    const SoundEntity& entity = listIndex[index];
    // Choosing the track that is already playing does not restart it; a different one waits for
    // the fade-out.
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayBGM(entity.bgm, AudioManager::BGM_FADE_SPEED_RATE_HIGH, true);
    if (Text* text = orgText.get()) text->text = entity.org;
}

void SoundController::showAudioDialog() {
    if (AudioDialog* dialog = audioDialog.get()) dialog->Show();
}

void SoundController::goBack() {
    // A tap that counts as repeated ends here, before the music is stopped or another scene load
    // begins.
    if (isDoubleTapped(0.5f)) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->StopBGM();
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("SettingScene", 0.5f);
}

}  // namespace corvane
