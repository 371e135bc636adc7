// The set-ups of the opening and of day 1: the day-1 world loaded behind the black panel or bare,
// the girl gray or coloured, and the items the step of the day needs.
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/events/GirlWorldDay01.hpp"
#include "game/events/HandlerSupport.hpp"
#include "game/main/EventStage.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane {

namespace {

using handler::colourGirl;
using handler::Colouring;

constexpr const char* WORLD_ID = "GirlWorld01";
constexpr const char* BLACK_PICTURE = "BlackPicture";

// The panel is looked up by name in the current picture world on each call, so a world must be
// loaded before this runs. A world without the panel raises EventError instead of leaving the
// picture in the wrong state.
void setBlackPicture(Eventer& e, bool shown) {
    GameObject* panel = e.girlWorld().gameObject().findChild(BLACK_PICTURE);
    if (!panel) throw EventError("the picture world has no BlackPicture");
    panel->setActive(shown);
}

// C("GirlWorld01"), the black panel off, the girl coloured.
void showDay01World(Eventer& e, Colouring colouring) {
    e.initCommon(WORLD_ID);
    setBlackPicture(e, false);
    colourGirl(e, colouring);
}

void opening(EventTable& t) {
    t.add("initPictureOpening", [](Eventer& e) {
        // The world has to be loaded before the steps that reach into it: the girl's colour, the
        // spotlight and the black panel.
        e.stage.addCloth();
        e.stage.removePicture();
        e.stage.initCameraPosition();
        e.stage.modeScenario();
        e.stage.loadGirlWorld(WORLD_ID);
        colourGirl(e, Colouring::Gray);
        // The cast gives null for a world of another class, and the light reference may be empty.
        // In both cases the dimming is skipped without an error.
        if (auto* world = dynamic_cast<GirlWorldDay01*>(e.stage.getGirlWorld()))
            if (Light* light = world->spotLight.get()) light->intensity = 0;
        e.stage.changeRoomPlayer();
        // The girl stays behind the panel until girlWorld01_showGirl turns it off.
        setBlackPicture(e, true);
        e.stage.hideStatusPanel();
    });
    t.add("girlWorld01_showBlackPicture", [](Eventer& e) { setBlackPicture(e, true); });
    t.add("girlWorld01_showGirl", [](Eventer& e) { setBlackPicture(e, false); });
}

void day01(EventTable& t) {
    t.add("initDay01", [](Eventer& e) {
        GameManager::deleteAllItem();
        e.initCommon(WORLD_ID);
        setBlackPicture(e, false);
        e.stage.hideStatusPanel();
        colourGirl(e, Colouring::Gray);
        // Fired last, so the cameraDown handler meets a finished set-up.
        e.fire("cameraDown", {});
    });
    t.add("initDay01_search", [](Eventer& e) { showDay01World(e, Colouring::Gray); });
    t.add("initDay01_menu", [](Eventer& e) {
        showDay01World(e, Colouring::Gray);
        // Written to the saved state directly, so this step has the apple whatever was saved
        // before.
        PrefUtils::saveItemHave("apple", true);
    });
    t.add("initDay01_result", [](Eventer& e) { showDay01World(e, Colouring::Coloured); });
    t.add("initDay01_menu_r02", [](Eventer& e) {
        showDay01World(e, Colouring::Gray);
        // Progress moves to 2 only when the knife is saved as owned and a scenario is current;
        // otherwise it keeps its value.
        if (PrefUtils::loadItemHave("knife"))
            if (ScenarioEntitiy* scenario = ScenarioDirector::getCurrentScenario()) scenario->progress = 2;
    });
    t.add("initDay01_result_r02", [](Eventer& e) { showDay01World(e, Colouring::Coloured); });
}

// The group functions are private to this file, so these objects are what hands them over, during
// static initialisation. A new group needs an EventRows object of its own.
const EventRows openingRows(opening);
const EventRows day01Rows(day01);

}  // namespace

}  // namespace corvane
