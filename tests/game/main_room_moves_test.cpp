// Moving between rooms: the atelier's ring of views by saved day, the exact turn of each step with
// the mist sweep on wraps, slides along the other floors, and moves while one animates.
#include <gtest/gtest.h>

#include <cmath>

#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

// Moves change the current room at once and the camera over several frames, so the tests check
// both the room and the camera's path. The fixed clock lets them look at chosen points of a turn.
class RoomMovesTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        startPastOpening();
    }
    // The atelier of saved day `day`, at room `room`, the camera placed there.
    void atelierOn(int day, const std::string& room) {
        // The order matters: the rooms are built from the saved day, the room can be chosen only
        // among those built, and the camera is placed by the chosen room.
        PrefUtils::saveDay(day);
        mc->createFloorRoomInfo();
        mc->setRoomMode(FLOOR_ATRIE, room);
        mc->setCameraCurrentRoomIndex("");
        driver.frames(1);
    }
    std::vector<std::string> atelierRooms() const {
        std::vector<std::string> ids;
        // The atelier is the first floor of the list, and its rooms are read in the order in which
        // a move to the right passes them.
        for (const RoomInfo& room : mc->floorList.front().roomInfoList) ids.push_back(room.id);
        return ids;
    }
    std::string currentRoomId() const { return mc->currentRoom()->id; }

    // Zero degrees looks along +z, and the angle grows towards +x. The result stays between −180
    // and 180, so it jumps when a turn passes straight behind.
    static float yawOf(const Transform& t) {
        const glm::vec3 f = t.forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    // Runs one turn to its end and returns the angle the camera swept, summed frame by frame so
    // that a turn of 270 is not read as one of −90.
    float sweptYaw(const std::function<void()>& move) {
        const Transform& camera = mc->camera->transform();
        // Read before the move begins, so that the first frame's share of the turn is counted.
        float previous = yawOf(camera);
        float swept = 0;
        move();
        for (int frame = 0; frame < 30; ++frame) {
            driver.frames(1);
            // Brings the step back into half a turn: from 179 to −178 the difference is −357,
            // which becomes +3. This holds as long as the camera turns less than 180 degrees in
            // one frame.
            float step = yawOf(camera) - previous;
            while (step > 180) step -= 360;
            while (step <= -180) step += 360;
            swept += step;
            previous = yawOf(camera);
        }
        return swept;
    }
    Image& mist() { return *mc->roopMistImage; }
};

// Later days widen the row on both sides of the picture, and day 8 cuts it down to two rooms. The
// order matters as much as the content, since neighbours in it are neighbours when turning.
TEST_F(RoomMovesTest, TheAtelierHoldsTheRoomsOfTheSavedDay) {
    struct Case {
        int day;
        std::vector<std::string> rooms;
    };
    const Case cases[] = {
        {1, {"guest", "picture", "dining"}},
        {2, {"garden02", "guest", "picture", "dining", "garden01"}},
        {3, {"rich", "garden02", "guest", "picture", "dining", "garden01", "sister"}},
        {4, {"rich", "garden02", "guest", "picture", "dining", "garden01", "sister", "exit"}},
        {7, {"rich", "garden02", "guest", "picture", "dining", "garden01", "sister", "exit"}},
        {8, {"guest", "picture"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        atelierOn(c.day, "picture");
        EXPECT_EQ(atelierRooms(), c.rooms);
    }
}

// Neighbouring rooms lie 45 degrees apart. On day 1 the three rooms span 90, so going on from
// dining to guest turns the remaining 270 behind the mist. On day 4 eight rooms fill the circle, 8
// × 45 = 360, and the wrap from exit to rich is a plain turn without mist. On day 8 a wrap between
// the two rooms simply turns back by 45.
TEST_F(RoomMovesTest, AtelierTurnsHaveTheirExactAnglesAndWrapsSweepTheMist) {
    struct Step {
        int day;
        const char* from;
        int direction;  // -1 left, +1 right
        const char* to;
        float turn;
        float mistFrom;  // 0: no sweep
    };
    const Step steps[] = {
        {1, "picture", +1, "dining", 45, 0},    {1, "dining", +1, "guest", 270, 640},
        {1, "guest", -1, "dining", -270, -640}, {1, "picture", -1, "guest", -45, 0},
        {4, "picture", -1, "guest", -45, 0},    {4, "guest", +1, "picture", 45, 0},
        {4, "exit", +1, "rich", 45, 0},         {4, "rich", -1, "exit", -45, 0},
        {4, "garden02", -1, "rich", -45, 0},    {8, "picture", +1, "guest", -45, 0},
        {8, "guest", -1, "picture", 45, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.day) + ": " + s.from + " to " + s.to);
        atelierOn(s.day, s.from);
        // The mist keeps the place where an earlier sweep left it. Starting from 0 makes the steps
        // without a sweep checkable, as it must then still be at 0.
        mist().transform().setLocalPosition({0, 0, 0});
        bool sweptFrom = false;
        const float turned = sweptYaw([&] {
            if (s.direction < 0)
                mc->moveRoomLeft();
            else
                mc->moveRoomRight();
            // Read before any frame runs, because the sweep moves the mist away from its start.
            sweptFrom = mist().transform().localPosition().x == s.mistFrom;
        });
        EXPECT_EQ(currentRoomId(), s.to);
        EXPECT_NEAR(turned, s.turn, 0.01f);
        EXPECT_FALSE(mc->roomMovingFlag);
        EXPECT_TRUE(sweptFrom) << "the mist starts at " << s.mistFrom;
        EXPECT_EQ(mist().transform().localPosition().x, -s.mistFrom) << "and crosses to the other side";
        EXPECT_NEAR(mist().color().a, 0, 1e-4);
    }
}

TEST_F(RoomMovesTest, TheMistFlashesWhileItCrosses) {
    atelierOn(1, "dining");
    mc->moveRoomRight();
    // The peak lies somewhere inside the sweep, so the highest alpha of all frames is kept instead
    // of testing one moment.
    float brightest = 0;
    for (int frame = 0; frame < 12; ++frame) {
        driver.frames(1);
        brightest = std::max(brightest, mist().color().a);
    }
    EXPECT_GT(brightest, 0.9f);
    EXPECT_NEAR(mist().color().a, 0, 1e-4);
}

// The second call comes before a single frame has passed. Had it counted, the camera would have
// turned 90 degrees to garden01.
TEST_F(RoomMovesTest, ATurnAskedForWhileAnotherAnimatesIsIgnored) {
    atelierOn(4, "picture");
    const float turned = sweptYaw([&] {
        mc->moveRoomRight();
        mc->moveRoomRight();
    });
    EXPECT_EQ(currentRoomId(), "dining");
    EXPECT_NEAR(turned, 45, 0.01f);
}

// The rooms of this floor stand 8 apart in x, at −8, 0 and 8, while y and z stay fixed. A move
// past either end must leave the moving flag down, since no animation would follow to clear it.
TEST_F(RoomMovesTest, OnTheOtherFloorsTheCameraSlidesAndStopsAtTheEnds) {
    mc->setRoomMode("dining", "door");
    mc->setCameraCurrentRoomIndex("");
    const Transform& camera = mc->camera->transform();
    EXPECT_EQ(camera.position(), glm::vec3(-8, GameDefine::cameraDiningRoom.y, GameDefine::cameraDiningRoom.z));

    mc->moveRoomLeft();
    EXPECT_FALSE(mc->roomMovingFlag) << "no room left of the door";
    EXPECT_EQ(currentRoomId(), "door");

    mc->moveRoomRight();
    driver.advance(0.2);
    mc->moveRoomRight();  // while the first slide runs
    EXPECT_EQ(currentRoomId(), "room01");
    // This reaches 0.45 s of the slide and the next step 0.55 s, which puts its end at half a
    // second. The call made at 0.2 s neither restarts nor extends it.
    driver.advance(0.25);
    EXPECT_TRUE(mc->roomMovingFlag);
    driver.advance(0.1);
    EXPECT_FALSE(mc->roomMovingFlag);
    EXPECT_FLOAT_EQ(camera.position().x, 0);
    EXPECT_EQ(currentRoomId(), "room01");

    mc->moveRoomRight();
    driver.advance(0.6);
    EXPECT_FLOAT_EQ(camera.position().x, 8);
    mc->moveRoomRight();
    EXPECT_FALSE(mc->roomMovingFlag) << "no wrap past the last room";
    EXPECT_EQ(currentRoomId(), "room02");
}

TEST_F(RoomMovesTest, SetRoomModeIgnoresUnknownFloorsAndRooms) {
    mc->setRoomMode("dining", "room02");
    // One pair has an unknown floor with a room name that exists elsewhere, the other a known
    // floor with an unknown room. Neither may be applied in part.
    for (const auto& [floor, room] : {std::pair{"attic", "door"}, std::pair{"dining", "cellar"}}) {
        mc->setRoomMode(floor, room);
        EXPECT_EQ(mc->currentFloor->id, "dining");
        EXPECT_EQ(currentRoomId(), "room02");
    }
}

// Before day 8 the atelier is a ring, so even its outer rooms show both arrows. On day 8 the arrow
// at each end is hidden, although a direct call to move would still wrap.
TEST_F(RoomMovesTest, TheArrowsStopAtTheEndsOfAFloorAndOfTheAtelierOnlyOnDayEight) {
    struct Case {
        int day;
        const char* floor;
        const char* room;
        bool left;
        bool right;
    };
    const Case cases[] = {
        {1, "guest", "bed", true, false},     {1, "guest", "door", false, true},  {1, "dining", "room01", true, true},
        {3, "atrie", "rich", true, true},     {3, "atrie", "sister", true, true}, {8, "atrie", "guest", false, true},
        {8, "atrie", "picture", true, false},
    };
    MenuCmdPanel& menu = *mc->menuCmdPanel;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " " + c.floor + "/" + c.room);
        // Rebuilds the floors for the day of the case before the room is chosen.
        atelierOn(c.day, "picture");
        mc->setRoomMode(c.floor, c.room);
        EXPECT_EQ(menu.btnLeft->gameObject().activeSelf(), c.left);
        EXPECT_EQ(menu.btnRight->gameObject().activeSelf(), c.right);
    }
}

TEST_F(RoomMovesTest, TheDrawButtonIsUsableOnlyFacingThePicture) {
    atelierOn(1, "picture");
    Button& draw = *mc->menuCmdPanel->btnDraw;
    mc->moveRoomRight();
    EXPECT_TRUE(draw.gameObject().activeSelf());
    EXPECT_FALSE(draw.interactable) << "turning away takes it at once";
    EXPECT_EQ(draw.transform().localScale(), glm::vec3(0));
    // Lets the first turn end; a move asked for while it runs would be ignored.
    driver.advance(0.3);
    mc->moveRoomLeft();
    driver.advance(0.55);
    EXPECT_FALSE(draw.interactable);
    // The button is back at full size before it can be used, so its size does not tell whether it
    // takes taps.
    EXPECT_EQ(draw.transform().localScale(), glm::vec3(1));
    driver.advance(0.1);
    EXPECT_TRUE(draw.interactable) << "usable 0.6 s after facing the picture again";
    mc->setRoomMode("dining", "door");
    EXPECT_FALSE(draw.gameObject().activeSelf()) << "no drawing off the atelier";
}

}  // namespace
}  // namespace corvane
