// Floors, rooms and the camera: selecting a room, placing the camera, the atelier's turns with the
// mist sweep, moves along the other floors, and the command panel's arrows and draw button.
#include <cstdlib>

#include "engine/tween/Tweens.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/main/MainController.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane {

namespace {

// Keeps the player's place as currentFloor plus roomIndex, and brings the camera, the arrows and
// the draw button in line with it. createFloorRoomInfo() must fill floorList first; setRoomMode()
// then selects a floor and room, and setCameraCurrentRoomIndex() places the camera without
// animation. The arrow moves change roomIndex before their tween starts and hold roomMovingFlag
// until it ends, so presses in between do not move again. In the atelier a room is a camera angle,
// on the other floors an x position.
constexpr double ATRIE_TURN_TIME = 0.15;
constexpr double FLOOR_MOVE_TIME = 0.5;
constexpr float MIST_TRAVEL = 640;

// Gives -1 for an unknown id, which callers must test before indexing; of duplicate ids the first
// wins.
int indexOfRoom(const FloorInfo& floor, std::string_view id) {
    for (std::size_t i = 0; i < floor.roomInfoList.size(); ++i)
        if (floor.roomInfoList[i].id == id) return static_cast<int>(i);
    return -1;
}

void setActive(const Ref<Button>& button, bool active) {
    if (Button* b = button.get()) b->gameObject().setActive(active);
}

}  // namespace

void MainController::createFloorRoomInfo() {
    floorList = buildFloorList(PrefUtils::loadDay());
    // currentFloor points into floorList, so it must not survive a rebuild of the list. Until
    // setRoomMode() selects again, the room methods find null and return.
    currentFloor = nullptr;
    roomIndex = 0;
}

// The result points into floorList as well, so do not hold it across createFloorRoomInfo().
const RoomInfo* MainController::currentRoom() const {
    if (!currentFloor || roomIndex < 0 || roomIndex >= static_cast<int>(currentFloor->roomInfoList.size()))
        return nullptr;
    return &currentFloor->roomInfoList[roomIndex];
}

// An unknown floor or room leaves the selection as it was. The camera is not moved here; that
// takes setCameraCurrentRoomIndex().
void MainController::setRoomMode(std::string_view floorId, std::string_view roomName) {
    for (FloorInfo& floor : floorList) {
        if (floor.id != floorId) continue;
        const int index = indexOfRoom(floor, roomName);
        if (index < 0) return;
        currentFloor = &floor;
        roomIndex = index;
        moveCmdControl(0);
        return;
    }
}

// An empty name keeps roomIndex and only places the camera again; an unknown name is logged and
// changes nothing.
void MainController::setCameraCurrentRoomIndex(std::string_view roomName) {
    if (!currentFloor) return;
    if (!roomName.empty()) {
        const int index = indexOfRoom(*currentFloor, roomName);
        if (index < 0) {
            LogUtils::error("floor {} has no room {}", currentFloor->id, roomName);
            return;
        }
        roomIndex = index;
    }
    const RoomInfo* room = currentRoom();
    Camera* cam = camera.get();
    if (!room || !cam) return;
    const glm::vec3& base = currentFloor->cameraInitPosition;
    if (currentFloor->id == FLOOR_ATRIE) {
        // The camera stays at x 0 in the atelier and turns about the y axis, although the angle
        // comes from a field named cameraRotateZ.
        cam->transform().setPosition({0, base.y, base.z});
        cam->transform().setEulerAngles({0, static_cast<float>(room->cameraRotateZ), 0});
    } else {
        cam->transform().setPosition({room->cameraPosition, base.y, base.z});
        cam->transform().setEulerAngles({0, 0, 0});
    }
}

glm::vec3 MainController::getCurrentBaseCameraPosition() const {
    const RoomInfo* room = currentRoom();
    if (!room) return GameDefine::cameraInitPosition;
    return {room->cameraPosition, currentFloor->cameraInitPosition.y, currentFloor->cameraInitPosition.z};
}

void MainController::initCameraPosition() {
    if (camera) camera->transform().setPosition(GameDefine::cameraInitPosition);
}

void MainController::moveCameraAnimation(const glm::vec3& posi, float d) {
    if (camera) Sequence::create(&world())->append(tween::move(camera->transform(), posi, d));
}

// x is an offset from the present position, unlike the absolute target that moveCameraAnimation()
// takes.
void MainController::moveCameraX(float x) {
    if (camera) Sequence::create(&world())->append(tween::relative(tween::move(camera->transform(), {x, 0, 0}, 0.5)));
}

// The relative end offset is zero, so the camera jumps on the spot and finishes where it began.
void MainController::moveCameraDamage() {
    if (camera)
        Sequence::create(&world())->append(tween::relative(tween::jump(camera->transform(), {0, 0, 0}, 1, 10, 0.5)));
}

void MainController::moveRoomLeft() {
    if (currentFloor && currentFloor->id == FLOOR_ATRIE)
        turnAtelier(-1);
    else
        moveOnFloor(-1);
    // roomIndex already holds the new room at this point, so the buttons change at once while the
    // camera is still moving.
    moveCmdControl(0);
}

void MainController::moveRoomRight() {
    if (currentFloor && currentFloor->id == FLOOR_ATRIE)
        turnAtelier(1);
    else
        moveOnFloor(1);
    moveCmdControl(0);
}

void MainController::turnAtelier(int direction) {
    if (roomMovingFlag || !currentFloor || currentFloor->roomInfoList.empty()) return;
    roomMovingFlag = true;
    const int count = static_cast<int>(currentFloor->roomInfoList.size());
    const int from = roomIndex;
    int to = from + direction;
    // The atelier's rooms form a ring: with 8 of them, a step left from 0 gives 7 and a step right
    // from 7 gives 0.
    if (to < 0) to = count - 1;
    if (to >= count) to = 0;
    int turn = currentFloor->roomInfoList[to].cameraRotateZ - currentFloor->roomInfoList[from].cameraRotateZ;
    // Takes the short way across the ring's seam. Going from 315 degrees to 0 gives -315, which
    // becomes 45; going from 0 to 315 gives 315, which becomes -45.
    if (turn == 315) turn = -45;
    if (turn == -315) turn = 45;
    roomIndex = to;

    auto seq = Sequence::create(&world());
    if (camera) seq->append(tween::rotateBy(camera->transform(), {0, static_cast<float>(turn), 0}, ATRIE_TURN_TIME));
    // Appended with or without a camera, because a flag left set would block every later move.
    seq->appendCallback([self = Ref<MainController>(this)] {
        if (self) self->roomMovingFlag = false;
    });
    if (turn > 45 || turn < -45) sweepMist(turn);
}

void MainController::sweepMist(int turn) {
    Image* mist = roopMistImage.get();
    if (!mist) return;
    // The caller passes only turns beyond 45 degrees either way, so this amounts to a test of the
    // sign. A turn of 90 carries the mist from 640 to -640, a turn of -90 from -640 to 640.
    const float from = turn >= 46 ? MIST_TRAVEL : -MIST_TRAVEL;
    glm::vec3 p = mist->transform().localPosition();
    p.x = from;
    mist->transform().setLocalPosition(p);
    auto seq = Sequence::create(&world());
    // The two fades last 0.075 seconds each; the travel inserted at 0 runs alongside them, so the
    // sweep takes the same 0.15 seconds as the camera's turn.
    seq->append(tween::fade(*mist, 1, ATRIE_TURN_TIME / 2))
        .append(tween::fade(*mist, 0, ATRIE_TURN_TIME / 2))
        .insert(0, tween::localMoveAxis(mist->transform(), tween::Axis::X, -from, ATRIE_TURN_TIME));
}

// Unlike turnAtelier() this does not wrap: a step beyond the first or last room is ignored.
void MainController::moveOnFloor(int direction) {
    if (roomMovingFlag || !currentFloor) return;
    const int to = roomIndex + direction;
    if (to < 0 || to >= static_cast<int>(currentFloor->roomInfoList.size())) return;
    roomIndex = to;
    roomMovingFlag = true;
    auto seq = Sequence::create(&world());
    if (camera)
        seq->append(tween::moveAxis(camera->transform(), tween::Axis::X, currentFloor->roomInfoList[to].cameraPosition,
                                    FLOOR_MOVE_TIME));
    seq->appendCallback([self = Ref<MainController>(this)] {
        if (self) self->roomMovingFlag = false;
    });
}

void MainController::changeRoomGirl() {
    if (!RoomObject) return;
    if (GameObject* player = RoomObject->findChild("AtriePlayer")) player->setActive(false);
    if (GameObject* girl = RoomObject->findChild("AtrieGirl")) girl->setActive(true);
}

void MainController::changeRoomPlayer() {
    if (!RoomObject) return;
    if (GameObject* girl = RoomObject->findChild("AtrieGirl")) girl->setActive(false);
    if (GameObject* player = RoomObject->findChild("AtriePlayer")) player->setActive(true);
}

// Works out the buttons afresh from the scenario, the floor and roomIndex, so call it after
// changing any of these.
void MainController::moveCmdControl(float btnDrawDelay) {
    const ScenarioEntitiy* scenario = ScenarioDirector::getCurrentScenario();
    MenuCmdPanel* menu = menuCmdPanel.get();
    if (!scenario || !menu || !currentFloor) return;
    const bool atrie = currentFloor->id == FLOOR_ATRIE;

    // With any other value the arrows keep the state they already had.
    if (scenario->move == 1) {
        setActive(menu->btnLeft, true);
        setActive(menu->btnRight, true);
        const int day = PrefUtils::loadDay();
        // Hides the arrow that would lead past an end. In the atelier this happens only on days 0
        // and 8, and there the hidden arrow is what prevents the wrap, since turnAtelier() itself
        // wraps on any day.
        if (!atrie || day == 8 || day == 0) {
            const int last = static_cast<int>(currentFloor->roomInfoList.size()) - 1;
            if (roomIndex == 0) setActive(menu->btnLeft, false);
            if (roomIndex == last) setActive(menu->btnRight, false);
        }
    }

    Button* draw = menu->btnDraw.get();
    if (!draw) return;
    if (scenario->draw <= 0 || !atrie) {
        draw->gameObject().setActive(false);
        return;
    }
    draw->gameObject().setActive(true);
    const RoomInfo* room = currentRoom();
    Transform& t = draw->transform();
    // An earlier sequence may still be about to make the button interactable, which must not
    // happen after the player has left the picture room.
    if (seqDrawBtn) seqDrawBtn->kill();
    seqDrawBtn = Sequence::create(&world());
    if (room && room->id == "picture") {
        // The button grows first and takes presses only half a second later.
        seqDrawBtn->append(tween::scale(t, 1, 0.1)).appendInterval(0.5).appendCallback([button = Ref<Button>(draw)] {
            if (button) button->interactable = true;
        });
    } else {
        // In the other rooms the button stays active but has no size and takes no presses, ready
        // for the branch above to grow it.
        draw->interactable = false;
        t.setLocalScale({0, 0, 0});
        seqDrawBtn->appendInterval(btnDrawDelay).append(tween::scale(t, 0, 0.1));
    }
}

}  // namespace corvane
