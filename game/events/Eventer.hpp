// The event host: runs the scripted actions that cut lists name by event id, one handler per
// (id, parameter count), with the step notation and the auxiliary operations handlers share: the
// scene set-up, the door transit, the drawn-item lookups, the zoom and death by event. Created by
// the main scene controller when its scene starts and owned by it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/events/Steps.hpp"
#include "game/main/EventDispatch.hpp"
#include "game/main/EventStage.hpp"

namespace corvane {

class GameObject;
class GirlWorld;
class MagicDoor;
class MsgPanel;
class RoomObjectManager;
class Transform;

// A scenario data error inside a handler (a missing scene object, a number that does not parse):
// the dispatch logs it and the story does not chain on.
struct EventError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Eventer : public EventDispatch {
public:
    explicit Eventer(EventStage& mainStage) : stage(mainStage) {}

    // The main scene, as far as events may reach it.
    EventStage& stage;

    bool fire(std::string_view eventId, const std::vector<std::string>& param) override;

    // --- step notation ---
    // A fresh event sequence (any earlier one is killed).
    Steps seq();
    Steps freeSeq();

    // --- what handlers address; each throws EventError when the scene lacks it ---
    Transform& camera();
    Transform& frameCamera();
    GameObject& roomObjects();
    RoomObjectManager& roomObjectManager();
    MsgPanel& msgPanel();
    GirlWorld& girlWorld();
    void playSE(std::string_view name);

    static int toInt(const std::string& text);
    static float toFloat(const std::string& text);

    // --- auxiliary operations ---
    GirlWorld* initCommon(const std::string& loadGirlWorld);
    GirlWorld* initCommon(const std::string& loadGirlWorld, bool show);
    GirlWorld* initCommon(const std::string& loadGirlWorld, bool show, const glm::vec3& cameraPosi);
    void moveDoorToDoor(const std::string& toFloor, const std::string& toRoom, MagicDoor* fromDoor, MagicDoor* toDoor);
    void openDoor(MagicDoor& door, float angle, float t);
    void closeDoor(MagicDoor& toDoor);
    // The object of the item drawn in this turn, or none.
    GameObject* getCurrentItem();
    // The most recent drawing of item `id` in this picture battle, or none.
    GameObject* getLatestItem(const std::string& id);
    void targetCurrentItem(const std::string& itemId, const std::string& itemPositionId);
    void zoomTappedRoomEvent();
    void resetCameraPosition();
    void goDeadScene(const std::string& deadId);
};

}  // namespace corvane
