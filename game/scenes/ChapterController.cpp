/*
 * Builds the chapter list from the scenario index and turns taps on its rows into the start of a
 * chapter. start() sets the texts, connects the back button and calls createList(), which makes a
 * row for each index entry and connects its button to selected(). The first tap on a row stores it
 * in currentListItem; a tap on that same row sets the flag the day card reads and starts play.
 * Rows refer to their entry by index, so a listIndex changed without createList() would leave them
 * pointing at the wrong chapters.
 */
#include "game/scenes/ChapterController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/SceneUtils.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(ChapterController);

namespace {

constexpr float kFade = 0.5f;

}  // namespace

void ChapterController::reflect(Reflector& r) {
    r.field("content", content);
    r.field("chapterCellTemplate", chapterCellTemplate);
    r.field("alertDialog", alertDialog);
    r.field("titleText", titleText);
    r.field("btnBack", btnBack);
}

bool ChapterController::skipsTitle(int round, int day) { return round == 1 && day >= 1 && day <= 4; }

void ChapterController::start() {
    LangUtils::applyFont(titleText.get(), LangUtils::FONTTYPE::SERIOUS);
    LangUtils::applyLangForText(titleText.get(), LangUtils::KEY::TITLE_BTN_CHAPTER);
    LangUtils::applyFont(btnBack.get(), LangUtils::FONTTYPE::CUTE);
    LangUtils::applyLangForButton(btnBack.get(), LangUtils::KEY::COLLECTION_BTN_BACK);
    if (Button* back = btnBack.get()) back->onClick.connect([this] { goTitle(); });
    AlertDialog* alert = alertDialog.get();
    // Hidden first, so that the dialog appears on this screen only when the tip below is due.
    if (alert) alert->hide();
    createList();
    if (!PrefUtils::loadTips(PrefUtils::KEY_TIPS_CHAPTER)) {
        // Recorded before it is shown, and even without a dialog, so the tip is offered once.
        PrefUtils::saveTips(PrefUtils::KEY_TIPS_CHAPTER, true);
        if (alert) {
            alert->setMessage(LangUtils::Get(LangUtils::KEY::CHAPTER_MSG_TIP), nullptr);
            alert->show(true);
        }
    }
}

void ChapterController::createList() {
    listIndex = ScenarioDirector::loadIndexListFile();
    cells_.clear();
    // The mark belongs to a row about to be deleted, so it goes with the rows.
    currentListItem.reset();
    GameObject* parent = content.get();
    if (!parent) {
        LogUtils::error("ChapterController: no list content");
        return;
    }
    TobelUtils::deleteAllChildren(parent);
    for (std::size_t i = 0; i < listIndex.size(); ++i) {
        const IndexEntity& e = listIndex[i];
        GameObject* row = instantiate(world(), chapterCellTemplate, parent);
        ChapterCell* cell = row ? row->getComponent<ChapterCell>() : nullptr;
        if (!cell) {
            LogUtils::error("ChapterController: the row template " + chapterCellTemplate + " has no ChapterCell");
            if (row) world().destroy(row);
            // An empty slot keeps cells_ in step with listIndex: if entry 2 fails, entry 3 is
            // still found at cells_[3].
            cells_.emplace_back();
            continue;
        }
        row->transform().setLocalScale({1, 1, 1});
        row->setName(e.id);  // so that a script finds "Content/r01_d01"
        if (Text* t = cell->textTitle.get()) t->text = e.title;
        if (Button* b = cell->btnSelect.get())
            b->onClick.connect([this, cell = Ref<ChapterCell>(cell), i] { selected(cell.get(), i); });
        cell->selected(false);
        // Rows beyond the furthest progress are made as well but stay inactive, so indices match
        // the whole index.
        row->setActive(GameManager::isReachedByMaxProgress(e.round, e.day));
        cells_.push_back(cell);
    }
}

void ChapterController::selected(ChapterCell* row, std::size_t index) {
    if (!row || index >= listIndex.size()) return;
    // Tapping A, then B, then B again moves the mark from A to B and then starts B.
    if (currentListItem.get() != row) {
        if (ChapterCell* previous = currentListItem.get()) previous->selected(false);
        row->selected(true);
        currentListItem = row;
        return;
    }
    const IndexEntity& e = listIndex[index];
    // Written for either outcome, so a value left by an earlier choice does not carry over to this
    // chapter.
    GameManager::daySkipTitleFlg = skipsTitle(e.round, e.day);
    SceneUtils::startChapter(e.day, e.round);
}

void ChapterController::goTitle() {
    if (isDoubleTapped(kFade)) return;
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("TitleScene", kFade);
}

}  // namespace corvane
