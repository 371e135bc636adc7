// Shared handlers played through event cuts on the fixed clock: the door transit, the zoom onto a
// tapped object, death by event, saved progress, the phone and the guest room's window.
#include <gtest/gtest.h>

#include "engine/log/Log.hpp"
#include "game/main/MagicDoor.hpp"
#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

// Each event is played as an automatic cut with a text cut behind it, so the panel's text tells
// whether the story still waits for the event. The tests step the fixed clock to just before and
// just after an expected end, and then compare the camera, doors, phone, window or saved values.
// All of them act on the running scene's controller, started past its opening. Where a test fires
// several events, the later ones work on the state that the earlier ones left.
class SharedHandlersTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        startPastOpening();
    }
    // Plays the event as an automatic cut followed by a line that shows when the story goes on.
    void fire(const std::string& id, const std::string& a = "", const std::string& b = "") {
        // An immediate event lets the second cut show its line within this same call; an event
        // that holds the story delays the line until its own steps are done.
        mc->playCut({autoCut("event", id, a, b), makeCut("player_text", "Resumed")}, "");
    }
    bool resumed() const { return panelText() == "Resumed"; }
    static float distance(const glm::vec3& a, const glm::vec3& b) { return glm::distance(a, b); }
    Transform& cameraT() { return mc->camera->transform(); }
    Transform& leaf(const Ref<MagicDoor>& door) { return door->doorFront->transform(); }
    // The leaf's turn about the vertical axis in (−180, 180].
    float leafYaw(const Ref<MagicDoor>& door) {
        // Euler angles may come back a full turn away from the value that was set: 230 becomes
        // −130, which is how the open far door is compared. Exactly −180 becomes 180.
        float y = leaf(door).localEulerAngles().y;
        while (y > 180) y -= 360;
        while (y <= -180) y += 360;
        return y;
    }
};

// The new room and the open far door are checked before any time passes, so the handler must set
// both at once. The near leaf then swings for half a second, the camera goes through by 1.0 s, and
// the far door is shut by 1.35 s.
TEST_F(SharedHandlersTest, ADoorTransitOpensWalksThroughAndClosesTheDoorBehind) {
    RoomObjectManager& rooms = *mc->roomObjectManager;
    fire("moveAtrieToGuest");
    EXPECT_EQ(mc->currentFloor->id, "guest") << "the destination is selected at once";
    EXPECT_EQ(mc->currentRoom()->id, "door");
    EXPECT_NEAR(leafYaw(rooms.DoorGuestToAtrie), -130, 1e-3) << "the far door stands open";
    driver.advance(0.5);
    // A half turn may read as 180 or as a little above −180, such as −179.8; the absolute value
    // accepts both.
    EXPECT_NEAR(std::abs(leafYaw(rooms.DoorAtrieToGuest)), 180, 0.5);
    driver.advance(0.5);
    // The camera has arrived, but the story is still held until the far door has closed behind it.
    EXPECT_FALSE(resumed());
    const glm::vec3 guestDoor{-14, GameDefine::cameraGuestRoom.y, GameDefine::cameraGuestRoom.z};
    EXPECT_LT(distance(cameraT().position(), guestDoor), 1e-3) << "the camera stands in the new room";
    driver.advance(0.35);
    EXPECT_NEAR(leafYaw(rooms.DoorGuestToAtrie), 0, 1e-3) << "the far door closed again";
    EXPECT_TRUE(resumed());
}

// With no far door to close, the story goes on right after the walk, and the source leaf stays at
// its half turn.
TEST_F(SharedHandlersTest, ATransitWithoutADestinationDoorEndsAtTheOpenSourceDoor) {
    RoomObjectManager& rooms = *mc->roomObjectManager;
    fire("openAtrieGuestDoor");
    driver.advance(1.05);
    EXPECT_LT(distance(cameraT().position(), rooms.DoorAtrieToGuest->transform().position()), 1e-3);
    EXPECT_NEAR(std::abs(leafYaw(rooms.DoorAtrieToGuest)), 180, 0.5);
    EXPECT_TRUE(resumed());
}

TEST_F(SharedHandlersTest, TheZoomStopsSevenUnitsInFrontOfTheTappedObjectAlongTheView) {
    struct Case {
        float yaw;
        glm::vec3 offset;
    };
    GameObject& clock = object("RoomObject/Rooms/Clock");
    // The zoom takes its target from this field, so it is set by hand in place of a real tap,
    // before the event is fired.
    mc->tmpTappedObject = &clock;
    // A yaw of 0 looks along +z, so standing in front of the object means z −7; a yaw of 90 looks
    // along +x, which gives x −7. The offset therefore has to follow the camera's turn and not a
    // fixed axis.
    for (const Case c : {Case{0, {0, 0, -7}}, Case{90, {-7, 0, 0}}}) {
        SCOPED_TRACE(c.yaw);
        cameraT().setEulerAngles({0, c.yaw, 0});
        fire("zoomTappedRoomEvent");
        // The light drops to 1 with the call itself, before the camera has moved, and the reset
        // below brings it back to 4 just as directly.
        EXPECT_FLOAT_EQ(mc->cameraMainLight->intensity, 1);
        driver.advance(1.05);
        EXPECT_LT(distance(cameraT().position(), clock.transform().position() + c.offset), 1e-3);
        EXPECT_TRUE(resumed());
        fire("resetCameraPosition");
        EXPECT_FLOAT_EQ(mc->cameraMainLight->intensity, 4);
        driver.advance(1.05);
        EXPECT_LT(distance(cameraT().position(), mc->getCurrentBaseCameraPosition()), 1e-3);
        EXPECT_TRUE(resumed());
    }
}

// The death id is not written together with the lost life: it is still empty at 0.95 s and set by
// 1.05 s. The dead scene has been loaded by 1.65 s.
TEST_F(SharedHandlersTest, DeathByEventTakesTheLifeAtOnceAndTheSceneASecondLater) {
    fire("goDeadScene", "dead_fall");
    EXPECT_EQ(GameManager::playerPower, 0);
    driver.advance(0.95);
    EXPECT_EQ(GameManager::deadId, "");
    EXPECT_FALSE(resumed()) << "the story never resumes";
    driver.advance(0.1);
    EXPECT_EQ(GameManager::deadId, "dead_fall");
    driver.advance(0.6);
    EXPECT_TRUE(world.isSceneLoaded("DeadScene"));
}

TEST_F(SharedHandlersTest, SavedProgressHandlers) {
    fire("saveDay", "4");
    EXPECT_EQ(PrefUtils::loadDay(), 4);
    // Saving the day leaves the finished scenario untouched; the next event writes the id of the
    // scenario that is running.
    EXPECT_EQ(PrefUtils::loadEndScenario(), "");
    fire("saveCurrentScenarioAlready");
    EXPECT_EQ(PrefUtils::loadEndScenario(), "d01_s1");
    fire("setProgress", "7");
    EXPECT_EQ(ScenarioDirector::getCurrentScenario()->progress, 7);
    const int life = GameManager::playerPower;
    fire("setLifeWithDamage", "3");
    // Compared with the life before the event, not with the 3 passed in: right after the call the
    // life has not moved.
    EXPECT_EQ(GameManager::playerPower, life);
    EXPECT_TRUE(resumed()) << "all of them are immediate";
}

TEST_F(SharedHandlersTest, ThePhoneSlidesInAndTheStoryGoesOnAfterIt) {
    fire("showPhoneRed");
    GameObject& phone = *mc->phonePanel;
    EXPECT_TRUE(phone.activeSelf());
    // Choosing one look must also switch the other four off, so all five children are checked.
    for (const char* look : {"Normal", "Bug", "Red", "Black", "Blue"})
        EXPECT_EQ(mc->phoneImage->findChild(look)->activeSelf(), std::string(look) == "Red") << look;
    // The slide ends between 0.45 and 0.55 s, and the story waits for it.
    driver.advance(0.45);
    EXPECT_FALSE(resumed());
    driver.advance(0.1);
    EXPECT_LT(distance(phone.transform().localPosition(), {0, -130, 0}), 1e-3);
    EXPECT_TRUE(resumed());
    fire("hidePhone");
    driver.advance(0.55);
    EXPECT_FALSE(phone.activeSelf());
}

// The hide is only 0.2 s old when the show begins. If it kept running, its last step would switch
// the phone off within the second that follows. The second round starts with the phone already in
// view.
TEST_F(SharedHandlersTest, AShowRightAfterAHideKeepsThePhone) {
    for (const char* hide : {"deletePhone", "hidePhone"}) {
        SCOPED_TRACE(hide);
        fire(hide);
        driver.advance(0.2);
        fire("showPhone");
        driver.advance(1);
        EXPECT_TRUE(mc->phonePanel->activeSelf()) << "the earlier hide does not finish after the show";
        EXPECT_LT(distance(mc->phonePanel->transform().localPosition(), {0, -130, 0}), 1e-3);
    }
}

TEST_F(SharedHandlersTest, TheGuestRoomWindowShowsOneChild) {
    GameObject& window = *mc->roomObjectManager->GeustRoomWindow;
    fire("guestRoom_windowNight");
    EXPECT_TRUE(window.findChild("yoru")->activeSelf());
    EXPECT_FALSE(window.findChild("asa")->activeSelf());
    // The night event and the form with a child's name act on the same children, so this call has
    // to hide what the first one showed.
    fire("guestRoom_window", "asa");
    EXPECT_FALSE(window.findChild("yoru")->activeSelf());
    EXPECT_TRUE(window.findChild("asa")->activeSelf());
}

// The shake is over by 0.45 s and has to end on the exact starting position, or the camera would
// drift with each shake.
TEST_F(SharedHandlersTest, AFriendsDeathShakesTheCameraAndComesBack) {
    const glm::vec3 start = cameraT().position();
    fire("friendDead");
    driver.advance(0.3);
    EXPECT_FALSE(resumed());
    driver.advance(0.15);
    EXPECT_LT(distance(cameraT().position(), start), 1e-3);
    EXPECT_TRUE(resumed());
}

}  // namespace
}  // namespace corvane
