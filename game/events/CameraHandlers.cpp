// Shared handlers: the camera moves, and the camera's start at a friend's death.
#include "game/audio/AudioDefine.hpp"
#include "game/core/GameDefine.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/main/EventStage.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

namespace {

using GameDefine::cameraInitPosition;
using step::linear;
using step::moveBy;
using step::moveTo;
using step::rotateBy;
using step::rotateTo;

// Two kinds of move are mixed here: moveTo and rotateTo name a final place, while moveBy and
// rotateBy add to wherever the camera is, so their result depends on the handlers run before. Some
// sequences end without a resume step; keep that difference when copying a row.
void cameraMoves(EventTable& t) {
    // Sets position and angle at once, with no sequence and so no visible travel.
    t.add("cameraDown", [](Eventer& e) {
        e.camera().setPosition(GameDefine::cameraPositionDown);
        e.camera().setEulerAngles({8, 0, 0});
    });
    // The turn is joined to the move by with(), so both take the same second. moveCameraInit below
    // goes to the same place but leaves the rotation as it is.
    t.add("cameraMoveInit", [](Eventer& e) {
        e.seq().then(moveTo(e.camera(), cameraInitPosition, 1)).with(rotateTo(e.camera(), {0, 0, 0}, 1)).resume();
    });
    t.addNumber("moveCameraInit", [](Eventer& e, float seconds) {
        e.seq().then(moveTo(e.camera(), cameraInitPosition, seconds)).resume();
    });
    // Only the depth comes from the number; x and y return to their initial values, which undoes
    // an earlier sideways move.
    t.addNumber("cameraMoveZ", [](Eventer& e, float z) {
        e.seq().then(moveTo(e.camera(), {cameraInitPosition.x, cameraInitPosition.y, z}, 1)).resume();
    });
    t.add("cameraBackForReaction",
          [](Eventer& e) { e.seq().then(moveTo(e.camera(), GameDefine::cameraPositionReaction, 1)).resume(); });
    t.add("cameraUpPicture", [](Eventer& e) { e.seq().then(moveTo(e.camera(), {0, 0, -10}, 1)).resume(); });
    t.add("moveCameraGirlUp", [](Eventer& e) { e.seq().then(moveTo(e.camera(), {0, 0, -10}, 0.5)).resume(); });
    t.add("moveCameraDeadEnd", [](Eventer& e) { e.seq().then(moveTo(e.camera(), {0, 2, 2}, 0.5)).resume(); });
    t.add("cameraDamage", [](Eventer& e) { e.seq().then(moveBy(e.camera(), cameraInitPosition, 1)); });
    // The two moves cancel out, so both loops begin and end at the same height.
    t.add("cameraHaHa", [](Eventer& e) {
        e.freeSeq().then(moveBy(e.camera(), {0, -1, 0}, 1)).then(moveBy(e.camera(), {0, 1, 0}, 1)).loops(2);
    });
    t.add("moveCameraLeft", [](Eventer& e) { e.seq().then(moveBy(e.camera(), {-6.17f, 0, 0}, 1)); });
    // Undoes moveCameraLeft by adding the same 6.17 back. It is relative, so without that move
    // before it the camera ends 6.17 off to the other side.
    t.add("moveCameraCenter", [](Eventer& e) { e.seq().then(moveBy(e.camera(), {6.17f, 0, 0}, 0.5)); });
    t.add("moveCameraPallete", [](Eventer& e) {
        TobelUtils::showSimpleSprite(&e.roomObjects(), "pallete");
        e.seq().then(moveBy(e.camera(), {5.89f, -2.13f, 0}, 1));
    });
    // The exact opposite of the offset in moveCameraPallete; change both together or the camera
    // drifts with each visit.
    t.add("moveCameraCenterFromPallete", [](Eventer& e) { e.seq().then(moveBy(e.camera(), {-5.89f, 2.13f, 0}, 1)); });
    t.add("playerAtozusari", [](Eventer& e) { e.seq().then(moveBy(e.camera(), {0, 0, -2}, 0.3)).resume(); });
    t.add("playerNear", [](Eventer& e) {
        e.seq().then(moveBy(e.camera(), {0, 0, 2}, 1)).wait(1).then(moveBy(e.camera(), {0, 0, 2}, 1));
    });
    t.add("playerWatchShadow", [](Eventer& e) {
        e.seq().then(rotateBy(e.camera(), {3, 0, 0}, 1)).wait(0.5).then(rotateBy(e.camera(), {-3, 0, 0}, 1)).resume();
    });
    t.add("zoomTappedRoomEvent", [](Eventer& e) { e.zoomTappedRoomEvent(); });
    t.add("resetCameraPosition", [](Eventer& e) { e.resetCameraPosition(); });
    t.add("moveCameraForEvent", [](Eventer&) {});
}

void friendDeath(EventTable& t) {
    t.add("friendDead", [](Eventer& e) {
        Transform& camera = e.camera();
        // The loop adds to this one sequence: two dips of 0.2 seconds, 0.4 in all, each ending at
        // the starting height. The sound is played directly and not as a step, so it does not wait
        // for the dips.
        Steps s = e.seq();
        for (int i = 0; i < 2; ++i)
            s.then(moveBy(camera, {0, -1, 0}, 0.1, linear)).then(moveBy(camera, {0, 1, 0}, 0.1, linear));
        s.resume();
        e.playSE(AudioDefine::SE_GEKITOTSU);
    });
    t.add("friendDeadMajikayo", [](Eventer& e) { e.seq().then(rotateTo(e.camera(), {5, 0, 0}, 0.5, linear)); });
    // Returns to zero rotation by an absolute target, so it levels the 5-degree tilt of
    // friendDeadMajikayo whatever angle was reached.
    t.add("friendDeadFaceUp", [](Eventer& e) { e.seq().then(rotateTo(e.camera(), {0, 0, 0}, 0.5, linear)).resume(); });
    t.add("friendDeadHelpMe", [](Eventer&) {});
}

// These objects are the only link from the functions above to the event table. The functions are
// local to this file, so a new group without such an object is not called at all.
const EventRows cameras(cameraMoves);
const EventRows friendDeaths(friendDeath);

}  // namespace

}  // namespace corvane
