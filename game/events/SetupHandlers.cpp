// Set-ups: the scenes of the rooms and the covered picture of the ending. The opening's and day 1's
// live with the day-1 world.
#include "game/core/GameDefine.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/main/MainController.hpp"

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
        e.seq()
            .then(moveTo(camera, cameraInitPosition + glm::vec3{0, -1, 0}, 1, linear))
            .then(moveTo(camera, cameraInitPosition, 0.5));
    });
}

// The ending's covered picture: cloth on, picture away, camera at its start, the last world.
void pictureSetups(EventTable& t) {
    t.add("initPictureEnding", [](Eventer& e) {
        if (DrawingPort* side = e.drawing("the covered picture of the ending")) {
            side->addCloth();
            side->removePicture();
        }
        e.mc.initCameraPosition();
        e.mc.modeScenario();
        e.mc.loadGirlWorld("GirlWorld08");
        e.mc.changeRoomPlayer();
        e.hideStatusPanel();
    });
}

const EventRows setups(sceneSetups);
const EventRows pictures(pictureSetups);

}  // namespace

}  // namespace corvane
