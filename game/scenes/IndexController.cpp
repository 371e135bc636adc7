/*
 * Builds one row per chapter from the index table and turns a tap on a row into a chapter start.
 * The rows are created once, in start, and each button remembers its entry's position in
 * listIndex, so that vector must keep its order while the rows exist. Both ways out of the screen,
 * onward to the scenarios and back to the title, pass a double-tap guard first.
 */
#include "game/scenes/IndexController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/LogUtils.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/scenes/HistoryController.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/SceneUtils.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(IndexController);

namespace {

constexpr float kSubFade = 0.1f;
constexpr float kTitleFade = 1.0f;
constexpr float kGuard = 0.5f;

}  // namespace

void IndexController::reflect(Reflector& r) {
    r.field("content", content);
    r.field("cellTemplate", cellTemplate);
    r.field("titleText", titleText);
    r.field("btnBack", btnBack);
}

void IndexController::start() {
    LangUtils::applyFont(titleText.get(), LangUtils::FONTTYPE::SERIOUS);
    LangUtils::applyLangForText(titleText.get(), LangUtils::KEY::INDEX_TITLE);
    LangUtils::applyFont(btnBack.get(), LangUtils::FONTTYPE::CUTE);
    LangUtils::applyLangForButton(btnBack.get(), LangUtils::KEY::COLLECTION_BTN_BACK);
    if (Button* back = btnBack.get()) back->onClick.connect([this] { goTitle(); });

    listIndex = ScenarioDirector::loadIndexListFile();
    GameObject* parent = content.get();
    if (!parent) {
        LogUtils::error("IndexController: no list content");
        return;
    }
    // Clears whatever the content object already holds, so that the list consists of just the rows
    // made below.
    TobelUtils::deleteAllChildren(parent);
    for (std::size_t i = 0; i < listIndex.size(); ++i) {
        const IndexEntity& e = listIndex[i];
        GameObject* row = instantiate(world(), cellTemplate, parent);
        IndexCell* cell = row ? row->getComponent<IndexCell>() : nullptr;
        // A row without an IndexCell is destroyed again and the loop goes on, so one failure costs
        // a row and not the list. Later rows still match their entries, because the handler
        // captures i and not a count of the rows made.
        if (!cell) {
            LogUtils::error("IndexController: the row template " + cellTemplate + " has no IndexCell");
            if (row) world().destroy(row);
            continue;
        }
        row->transform().setLocalScale({1, 1, 1});
        // The name comes from the entry's id, not from its position, so a lookup by name survives
        // reordering of the table.
        row->setName(e.id);  // so that a script finds "Content/r01_d01"
        if (Text* t = cell->textTitle.get()) t->text = e.title;
        if (Image* thumb = cell->thumbnailImage.get()) thumb->sprite = HistoryController::pictureFor(e.day, e.round);
        if (Button* b = cell->btnSelect.get())
            b->onClick.connect([this, cell = Ref<IndexCell>(cell), i] { selected(cell.get(), i); });
    }
}

void IndexController::selected(IndexCell* row, std::size_t index) {
    // The range test comes first, so an index outside the list returns without consulting the tap
    // guard.
    if (index >= listIndex.size() || isDoubleTapped(kGuard)) return;
    currentListItem = row;
    const IndexEntity& e = listIndex[index];
    SceneUtils::startChapter(e.day, e.round, "IndexSubScene", kSubFade);
}

void IndexController::goTitle() {
    if (isDoubleTapped(kGuard)) return;
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("TitleScene", kTitleFade);
}

}  // namespace corvane
