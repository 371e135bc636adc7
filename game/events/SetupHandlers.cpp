// Set-ups: the scenes of the rooms and the covered picture of the ending. The opening's and day 1's
// live with the day-1 world.
#include "game/core/GameDefine.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/main/EventStage.hpp"

namespace corvane {

namespace {

using GameDefine::cameraInitPosition;
using step::linear;
using step::moveTo;

void sceneSetups(EventTable& t) {
    t.add("initStory", [](Eventer& e) {
        e.stage.initCameraPosition();
        e.stage.modeScenario();
    });
    t.add("initRoom", [](Eventer& e) {
        e.stage.modeScenario();
        e.stage.setRoomMode("guest", "bed");
        e.stage.setCameraCurrentRoomIndex("");
        e.stage.addCloth();
    });
    t.add("initRichRoom", [](Eventer& e) {
        e.camera().setPosition(GameDefine::cameraRichRoom);
        e.stage.modeScenario();
        e.stage.setRoomMode("rich", "room02");
    });
    t.add("initSisterRoom", [](Eventer& e) {
        e.stage.modeScenario();
        e.stage.setRoomMode("sister", "door");
        e.stage.setCameraCurrentRoomIndex("");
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
        e.stage.addCloth();
        e.stage.removePicture();
        e.stage.initCameraPosition();
        e.stage.modeScenario();
        e.stage.loadGirlWorld("GirlWorld08");
        e.stage.changeRoomPlayer();
        e.stage.hideStatusPanel();
    });
}

const EventRows setups(sceneSetups);
const EventRows pictures(pictureSetups);

}  // namespace

}  // namespace corvane
