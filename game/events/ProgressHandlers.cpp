// Shared handlers: saved progress and every scene change that events start.
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/events/ProgressSteps.hpp"
#include "game/main/EventStage.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane {

namespace {

// The reference is mutable on purpose: setProgress and goStoryScene write their numbers into the
// current scenario through it.
ScenarioEntitiy& currentScenario() {
    ScenarioEntitiy* scenario = ScenarioDirector::getCurrentScenario();
    if (!scenario) throw EventError("no scenario is being played");
    return *scenario;
}

void savedProgress(EventTable& t) {
    // The saved end-scenario id is overwritten together with the day, so the id stored by
    // saveCurrentScenarioAlready does not carry over into the new day.
    t.addWhole("saveDay", [](Eventer&, int day) {
        PrefUtils::saveEndScenario("");
        PrefUtils::saveDay(day);
    });
    t.add("saveCurrentScenarioAlready", [](Eventer&) { progress::saveCurrentScenarioAlready(); });
    t.addWhole("setProgress", [](Eventer&, int progress) { currentScenario().progress = progress; });
    // Day and round are set as a pair and save() is called before the scene is left.
    t.add("nextRound02", [](Eventer& e) {
        PrefUtils::saveDay(1);
        PrefUtils::saveRound(2);
        PrefUtils::save();
        e.stage.goMessageScene();
    });
    // The reload comes last, so that the items are gone and the scenario is marked before the main
    // scene starts again.
    t.add("dayInit", [](Eventer& e) {
        GameManager::deleteAllItem();
        progress::saveCurrentScenarioAlready();
        progress::reloadMainScene(e);
    });
}

void sceneChanges(EventTable& t) {
    t.add("reloadMainScene", [](Eventer& e) { progress::reloadMainScene(e); });
    t.add("reloadMainSceneColor", [](Eventer& e, const std::string& s) {
        // Only the exact word "red" gives a red fade; any other argument gives black. The colour
        // has to be set before the reload that fades with it.
        progress::setFadeColor(s == "red" ? Color{1, 0, 0, 1} : Color::black());
        e.stage.reloadMainScene();
    });
    t.add("reloadMainSceneLong", [](Eventer& e) {
        progress::setFadeColor(Color::black());
        e.stage.reloadMainSceneLong();
    });
    t.add("goDeadScene", [](Eventer& e, const std::string& s) { e.goDeadScene(s); });
    t.add("goDeadSceneVanitas", [](Eventer& e) {
        const ItemEntity* item = e.stage.getCurrentDrawInfo().itemEntity;
        if (!item) throw EventError("the drawing holds no item");
        // The scene argument is built from the drawn item's id: an item "rose" would give
        // "dead_rose".
        e.goDeadScene("dead_" + item->id);
    });
    t.add("goStoryScene", [](Eventer& e) { e.stage.goStoryScene(); });
    // Shares its event id with the row above but takes a whole number, which is stored in the
    // scenario before the story scene is requested. It therefore needs a current scenario, which
    // the plain row does not check for.
    t.addWhole("goStoryScene", [](Eventer& e, int wiki) {
        currentScenario().wiki = wiki;
        e.stage.goStoryScene();
    });
    t.add("goDayScene", [](Eventer& e) { e.stage.goDayScene(1, SceneHandOver::DayType::Main); });
    t.add("goDaySceneAndTitle", [](Eventer& e) { e.stage.goDayScene(2, SceneHandOver::DayType::Title); });
    t.add("goFinishScene", [](Eventer& e) { e.stage.goFinishScene(); });
    t.add("goEndrollScene", [](Eventer& e) { e.stage.goEndrollScene(); });
    t.add("goMessageScene", [](Eventer& e) { e.stage.goMessageScene(); });
    t.add("goWikiScene", [](Eventer& e) { e.stage.goWikiSceneCloseHide(); });
    t.add("goWikiScene", [](Eventer& e, const std::string& s) {
        // The file name travels in a static field, so it must be written before the scene change.
        // The row without an argument does not set it.
        SceneHandOver::mobileFile = s;
        e.stage.goWikiSceneCloseHide();
    });
    // Goes straight to the world's loader and sets no fade colour.
    t.add("goTitle", [](Eventer& e) { e.stage.world().loadScene("TitleScene"); });
}

const EventRows progressRows(savedProgress);
const EventRows sceneRows(sceneChanges);

}  // namespace

}  // namespace corvane
