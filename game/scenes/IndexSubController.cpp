/*
 * Lists the scenarios of the chapter stored in the preferences and starts play at the one tapped.
 * Play is directed through saved state, not through an argument: the tap stores the id of the
 * preceding scenario and then loads the main scene. Row handlers carry positions in listIndex,
 * which start fills once and which must keep its order afterwards.
 */
#include "game/scenes/IndexSubController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/scenes/HistoryController.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(IndexSubController);

namespace {

constexpr float kFade = 0.1f;
constexpr float kGuard = 0.5f;

}  // namespace

void IndexSubController::reflect(Reflector& r) {
    r.field("content", content);
    r.field("cellTemplate", cellTemplate);
    r.field("titleText", titleText);
    r.field("btnBack", btnBack);
}

// Position 0 has no predecessor and yields an empty id, as does a position beyond the size. With
// three scenarios, 2 gives the id of list[1], 3 gives that of list[2], and 4 gives "". Testing for
// 0 first also keeps index - 1 from wrapping round, since the type is unsigned.
std::string IndexSubController::resumePoint(const std::vector<ScenarioEntitiy>& list, std::size_t index) {
    return index == 0 || index > list.size() ? std::string() : list[index - 1].scenarioId;
}

void IndexSubController::start() {
    LangUtils::applyFont(titleText.get(), LangUtils::FONTTYPE::SERIOUS);
    LangUtils::applyLangForText(titleText.get(), LangUtils::KEY::INDEX_TITLE);
    LangUtils::applyFont(btnBack.get(), LangUtils::FONTTYPE::CUTE);
    LangUtils::applyLangForButton(btnBack.get(), LangUtils::KEY::COLLECTION_BTN_BACK);
    if (Button* back = btnBack.get()) back->onClick.connect([this] { goBack(); });

    const int day = PrefUtils::loadDay();
    const int round = PrefUtils::loadRound();
    ScenarioDirector::init();
    // The chapter must be loaded before the list is fetched on the next line, because the list
    // call takes no day or round of its own.
    ScenarioDirector::loadCurrentScenario(day, round);
    listIndex = ScenarioDirector::getScenarioList();
    GameObject* parent = content.get();
    if (!parent) {
        LogUtils::error("IndexSubController: no list content");
        return;
    }
    TobelUtils::deleteAllChildren(parent);
    for (std::size_t i = 0; i < listIndex.size(); ++i) {
        GameObject* row = instantiate(world(), cellTemplate, parent);
        IndexCell* cell = row ? row->getComponent<IndexCell>() : nullptr;
        // A failed row is removed and skipped. The rows after it keep the right scenario, since
        // each handler holds i, the position in listIndex.
        if (!cell) {
            LogUtils::error("IndexSubController: the row template " + cellTemplate + " has no IndexCell");
            if (row) world().destroy(row);
            continue;
        }
        row->transform().setLocalScale({1, 1, 1});
        row->setName(listIndex[i].scenarioId);  // so that a script finds "Content/scenario_..."
        if (Text* t = cell->textTitle.get()) t->text = listIndex[i].title;
        // Every row gets the same picture, because day and round belong to the chapter and not to
        // the single scenario.
        if (Image* thumb = cell->thumbnailImage.get()) thumb->sprite = HistoryController::pictureFor(day, round);
        if (Button* b = cell->btnSelect.get())
            b->onClick.connect([this, cell = Ref<IndexCell>(cell), i] { selected(cell.get(), i); });
    }
}

void IndexSubController::selected(IndexCell* row, std::size_t index) {
    if (index >= listIndex.size() || isDoubleTapped(kGuard)) return;
    currentListItem = row;
    // Items are deleted and the resume point is saved before the scene change is requested, so
    // both are settled by the time the main scene loads. The check above limits index to existing
    // rows, so tapping the first one stores an empty id.
    GameManager::deleteAllItem();
    PrefUtils::saveEndScenario(resumePoint(listIndex, index));
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("MainScene", kFade);
}

void IndexSubController::goBack() {
    if (isDoubleTapped(kGuard)) return;
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("IndexScene", kFade);
}

}  // namespace corvane
