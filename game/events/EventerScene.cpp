// The host's shared scene operations: the set-up of a picture scene, the door transit between
// floors, the zoom onto a tapped room object, and death by event.
#include "game/audio/AudioDefine.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/events/Eventer.hpp"
#include "game/main/EventStage.hpp"
#include "game/main/MagicDoor.hpp"

namespace corvane {

namespace {
// Prepares picture scenes, moves the camera through doors and onto tapped objects, and starts the
// death scene. Apart from initCommon, which places the camera directly, the operations here build
// their steps on seq, so starting one kills the event sequence that ran before it. Door motions
// turn the leaf and leave the door object still, since its position is where the camera flies to.
// zoomTappedRoomEvent and resetCameraPosition form a pair: one dims the camera's main light to 1,
// the other sets it to 4.
const glm::vec3 DOOR_STANDING_OPEN{0, -130, 0};
constexpr float ZOOM_DISTANCE = 7;

// Every door motion goes through this check, so a door without a leaf ends the event with an error
// naming the door instead of dereferencing null.
Transform& leafOf(MagicDoor& door) {
    if (!door.doorFront) throw EventError("door " + door.gameObject().name() + " has no leaf");
    return door.doorFront->transform();
}
}  // namespace

GirlWorld* Eventer::initCommon(const std::string& loadGirlWorld) {
    return initCommon(loadGirlWorld, true, GameDefine::cameraInitPosition);
}

GirlWorld* Eventer::initCommon(const std::string& loadGirlWorld, bool show) {
    return initCommon(loadGirlWorld, show, GameDefine::cameraInitPosition);
}

// The shorter overloads end here, with show as true and the initial camera position as their
// defaults. The cloth gets the opposite of show. The world is read after the load, and the result
// can be null, so callers have to check it.
GirlWorld* Eventer::initCommon(const std::string& loadGirlWorld, bool show, const glm::vec3& cameraPosi) {
    if (GameObject* cloth = stage.getCloth()) cloth->setActive(!show);
    stage.appearPicture();
    camera().setPosition(cameraPosi);
    stage.modeScenario();
    stage.loadGirlWorld(loadGirlWorld);
    return stage.getGirlWorld();
}

// The source door is required, the target door optional: without it the steps end with the camera
// at the source door. The target leaf is turned open while the steps are still being built, so it
// already stands open when the camera arrives behind it.
void Eventer::moveDoorToDoor(const std::string& toFloor, const std::string& toRoom, MagicDoor* fromDoor,
                             MagicDoor* toDoor) {
    if (!fromDoor) throw EventError("the door transit to " + toFloor + " has no source door");
    Transform& cam = camera();
    Transform& fromLeaf = leafOf(*fromDoor);
    stage.setRoomMode(toFloor, toRoom);
    Steps s = seq();
    s.cb([this] { playSE(AudioDefine::SE_DOOR_OPEN); })
        .then(step::localRotateTo(fromLeaf, {0, 180, 0}, 0.5))
        .then(step::moveTo(cam, fromDoor->transform().position(), 0.5, step::linear));
    if (toDoor) {
        Transform& toLeaf = leafOf(*toDoor);
        // The leaf's present angles are taken as the closed ones, so the door must be closed on
        // entry and this read must come before the leaf is turned; the other way round, the last
        // step would rotate it to the open angle.
        const glm::vec3 closed = toLeaf.localEulerAngles();
        toLeaf.setLocalEulerAngles(DOOR_STANDING_OPEN);
        s.cb([this] { stage.setCameraCurrentRoomIndex(""); })
            .cb([this] {
                // Runs long after the check at the top, so the camera is tested again, and the
                // base position is the one in force after the room index was changed.
                if (stage.camera()) stage.camera()->transform().setPosition(stage.getCurrentBaseCameraPosition());
            })
            .then(step::localRotateTo(toLeaf, closed, 0.3))
            .cb([this] { playSE(AudioDefine::SE_DOOR_CLOSE); });
    }
    s.resume();
}

void Eventer::openDoor(MagicDoor& door, float angle, float t) {
    seq().then(step::localRotateTo(leafOf(door), {0, -angle, 0}, t)).resume();
}

// Expects a closed door, since its present angles become the goal of the closing turn. The
// camera's goal is read while the steps are built, not when they run, so the room must be set
// before this call.
void Eventer::closeDoor(MagicDoor& toDoor) {
    Transform& leaf = leafOf(toDoor);
    Transform& cam = camera();
    const glm::vec3 closed = leaf.localEulerAngles();
    leaf.setLocalEulerAngles(DOOR_STANDING_OPEN);
    seq()
        .then(step::moveTo(cam, stage.getCurrentBaseCameraPosition(), 0.5, step::linear))
        .then(step::localRotateTo(leaf, closed, 0.3))
        .cb([this] { playSE(AudioDefine::SE_DOOR_CLOSE); })
        .resume();
}

void Eventer::zoomTappedRoomEvent() {
    GameObject* tapped = stage.getTmpTappedObject();
    if (!tapped) throw EventError("no room object was tapped");
    Transform& cam = camera();
    const float yaw = cam.localEulerAngles().y;
    // Steps back from the object along the camera's heading: with yaw 0 and the object at (2, 1,
    // 10) the camera goes to (2, 1, 3). Only yaw counts, so a tilted camera still ends level with
    // the object.
    const glm::vec3 target = tapped->transform().position() - eulerToQuat({0, yaw, 0}) * glm::vec3{0, 0, ZOOM_DISTANCE};
    seq().then(step::moveTo(cam, target, 1)).resume();
    if (stage.cameraMainLight()) stage.cameraMainLight()->intensity = 1;
}

void Eventer::resetCameraPosition() {
    seq().then(step::moveTo(camera(), stage.getCurrentBaseCameraPosition(), 1)).resume();
    if (stage.cameraMainLight()) stage.cameraMainLight()->intensity = 4;
}

// Power is zeroed before the repaint so that the display shows the empty state. The id is captured
// by value because the callback runs after the wait, when the caller's string may be gone.
void Eventer::goDeadScene(const std::string& deadId) {
    GameManager::playerPower = 0;
    stage.repaintLifeWithDamage();
    seq().wait(1).cb([this, deadId] { stage.goDeadScene(deadId); });
}

}  // namespace corvane
