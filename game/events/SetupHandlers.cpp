// Shared handlers: the scene set-ups of the rooms.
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
        e.seq().then(moveTo(camera, cameraInitPosition + glm::vec3{0, -1, 0}, 1, linear)).then(moveTo(camera, cameraInitPosition, 0.5));
    });
}

const EventRows setups(sceneSetups);

}  // namespace

}  // namespace corvane
