// Set-ups: the scenes of the rooms, the covered picture of the opening and the ending, and the
// steps of day 1 that put the freshly loaded main scene into its scenario's state.
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/main/MainController.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/main/StatusPanel.hpp"

namespace corvane {

namespace {

using GameDefine::cameraInitPosition;
using step::linear;
using step::moveTo;

void sceneSetups(EventTable& t) {
    t.add("initStory", [](Eventer& e) {
        e.mc.initCameraPosition();
        e.mc.modeScenario();
    });
    t.add("initRoom", [](Eventer& e) {
        e.mc.modeScenario();
        e.mc.setRoomMode("guest", "bed");
        e.mc.setCameraCurrentRoomIndex("");
        if (DrawingPort* side = e.drawing("the cloth of initRoom")) side->addCloth();
    });
    t.add("initRichRoom", [](Eventer& e) {
        e.camera().setPosition(GameDefine::cameraRichRoom);
        e.mc.modeScenario();
        e.mc.setRoomMode("rich", "room02");
    });
    t.add("initSisterRoom", [](Eventer& e) {
        e.mc.modeScenario();
        e.mc.setRoomMode("sister", "door");
        e.mc.setCameraCurrentRoomIndex("");
    });
    t.add("appearFromGuestRoom", [](Eventer& e) {
        Transform& camera = e.camera();
        camera.setPosition(cameraInitPosition + glm::vec3{0, 10, 0});
        e.seq().then(moveTo(camera, cameraInitPosition + glm::vec3{0, -1, 0}, 1, linear)).then(moveTo(camera, cameraInitPosition, 0.5));
    });
}

// The loaded world's girl, gray or coloured for the saved round.
enum class GirlColour { Gray, Coloured };

void colourGirl(Eventer& e, GirlColour colour) {
    Girl* girl = e.girlWorld().girl.get();
    if (!girl) throw EventError("picture world " + e.girlWorld().gameObject().name() + " has no girl");
    if (colour == GirlColour::Gray)
        girl->applyGirlColorNotClear();
    else
        girl->applyGirlColorClear();
}

void hideStatusPanel(Eventer& e) {
    GameObject* panel = e.mc.statusPanel.get();
    if (StatusPanel* status = panel ? panel->getComponent<StatusPanel>() : nullptr)
        status->hide();
    else if (panel)
        panel->setActive(false);
}

void showBlackPicture(Eventer& e, bool show) {
    GameObject* black = e.girlWorld().gameObject().findChild("BlackPicture");
    if (!black) throw EventError("picture world " + e.girlWorld().gameObject().name() + " has no BlackPicture");
    black->setActive(show);
}

// The covered picture of the opening and the ending: cloth on, picture away, camera at its start.
void coveredPicture(Eventer& e, const std::string& worldId) {
    if (DrawingPort* side = e.drawing("the covered picture")) {
        side->addCloth();
        side->removePicture();
    }
    e.mc.initCameraPosition();
    e.mc.modeScenario();
    e.mc.loadGirlWorld(worldId);
}

// The day-1 set-ups that differ only in the girl's colour and the items they hand over.
void day01(Eventer& e, GirlColour colour) {
    e.initCommon("GirlWorld01");
    showBlackPicture(e, false);
    colourGirl(e, colour);
}

void pictureSetups(EventTable& t) {
    t.add("girlWorld01_showBlackPicture", [](Eventer& e) { showBlackPicture(e, true); });
    t.add("girlWorld01_showGirl", [](Eventer& e) { showBlackPicture(e, false); });
    t.add("initPictureOpening", [](Eventer& e) {
        coveredPicture(e, "GirlWorld01");
        colourGirl(e, GirlColour::Gray);
        e.mc.changeRoomPlayer();
        showBlackPicture(e, true);
        hideStatusPanel(e);
    });
    t.add("initPictureEnding", [](Eventer& e) {
        coveredPicture(e, "GirlWorld08");
        e.mc.changeRoomPlayer();
        hideStatusPanel(e);
    });
    t.add("initDay01", [](Eventer& e) {
        GameManager::deleteAllItem();
        day01(e, GirlColour::Gray);
        hideStatusPanel(e);
        e.fire("cameraDown", {});
    });
    t.add("initDay01_search", [](Eventer& e) { day01(e, GirlColour::Gray); });
    t.add("initDay01_menu", [](Eventer& e) {
        day01(e, GirlColour::Gray);
        PrefUtils::saveItemHave("apple", true);
    });
    t.add("initDay01_result", [](Eventer& e) { day01(e, GirlColour::Coloured); });
    t.add("initDay01_menu_r02", [](Eventer& e) {
        day01(e, GirlColour::Gray);
        ScenarioEntitiy* scenario = ScenarioDirector::getCurrentScenario();
        if (scenario && PrefUtils::loadItemHave("knife")) scenario->progress = 2;
    });
    t.add("initDay01_result_r02", [](Eventer& e) { day01(e, GirlColour::Coloured); });
}

const EventRows setups(sceneSetups);
const EventRows pictures(pictureSetups);

}  // namespace

}  // namespace corvane
