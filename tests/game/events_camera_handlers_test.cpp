// The camera handlers through automatic event cuts: where each leaves the camera, after how long,
// and whether the story then goes on by itself, waits for a tap, or was never held.
#include <gtest/gtest.h>

#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

// Plays each camera handler from an automatic cut that is followed by a text line, and uses that
// line to see whether the story got past the event. The camera is put at a known place, the clock
// is moved to just before and just after the expected length, and the final position and turn are
// compared. None means the line appears at once, Resumes that it appears when the move ends, and
// WaitsForTap that it needs a tap after the move.
enum class Hold { None, Resumes, WaitsForTap };

class CameraHandlersTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        startPastOpening();
    }
    bool resumed() const { return panelText() == "Resumed"; }
};

TEST_F(CameraHandlersTest, EachMoveEndsWhereItShouldAndHoldsTheStoryAsItShould) {
    // No coordinate is zero, so a handler that moves by an offset ends elsewhere than one that
    // goes to a fixed point: moving left by 6.17 ends at x = -5.17.
    const glm::vec3 start{1, 2, 3};
    const glm::vec3 init = GameDefine::cameraInitPosition;
    struct Case {
        const char* id;
        const char* arg;
        // How long the handler takes. Zero skips the timed checks, and the camera must be in place
        // at once.
        double seconds;
        Hold hold;
        glm::vec3 position;
        glm::vec3 euler{0, 0, 0};
        // Only friendDeadFaceUp sets this: it has to bring a camera pitched by 5 degrees back to
        // level, which would not show from a level start.
        float startPitch = 0;
    };
    const Case cases[] = {
        {"cameraDown", "", 0, Hold::None, GameDefine::cameraPositionDown, {8, 0, 0}},
        {"cameraMoveInit", "", 1, Hold::Resumes, init},
        {"moveCameraInit", "0.5", 0.5, Hold::Resumes, init},
        {"cameraMoveZ", "-12", 1, Hold::Resumes, {init.x, init.y, -12}},
        {"cameraBackForReaction", "", 1, Hold::Resumes, GameDefine::cameraPositionReaction},
        {"cameraUpPicture", "", 1, Hold::Resumes, {0, 0, -10}},
        {"moveCameraGirlUp", "", 0.5, Hold::Resumes, {0, 0, -10}},
        {"moveCameraDeadEnd", "", 0.5, Hold::Resumes, {0, 2, 2}},
        {"cameraDamage", "", 1, Hold::WaitsForTap, start + init},
        {"moveCameraLeft", "", 1, Hold::WaitsForTap, start + glm::vec3{-6.17f, 0, 0}},
        {"moveCameraCenter", "", 0.5, Hold::WaitsForTap, start + glm::vec3{6.17f, 0, 0}},
        {"moveCameraPallete", "", 1, Hold::WaitsForTap, start + glm::vec3{5.89f, -2.13f, 0}},
        {"moveCameraCenterFromPallete", "", 1, Hold::WaitsForTap, start + glm::vec3{-5.89f, 2.13f, 0}},
        {"playerAtozusari", "", 0.3, Hold::Resumes, start + glm::vec3{0, 0, -2}},
        {"playerNear", "", 3, Hold::WaitsForTap, start + glm::vec3{0, 0, 4}},
        {"playerWatchShadow", "", 2.5, Hold::Resumes, start},
        {"friendDeadMajikayo", "", 0.5, Hold::WaitsForTap, start, {5, 0, 0}},
        {"friendDeadFaceUp", "", 0.5, Hold::Resumes, start, {0, 0, 0}, 5},
        {"cameraHaHa", "", 4, Hold::None, start},
        {"moveCameraForEvent", "", 0, Hold::None, start},
    };
    Transform& camera = mc->camera->transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Every case shares one camera, and the relative moves are measured from this position.
        camera.setPosition(start);
        camera.setEulerAngles({c.startPitch, 0, 0});
        mc->playCut({autoCut("event", c.id, c.arg), makeCut("player_text", "Resumed")}, "");
        EXPECT_EQ(resumed(), c.hold == Hold::None) << "held only by a sequence of the story";
        if (c.seconds > 0) {
            // Brackets the end by 0.05 s on each side: a 0.3 s move is still holding the story at
            // 0.25 s and is done by 0.35 s.
            driver.advance(c.seconds - 0.05);
            if (c.hold != Hold::None) {
                EXPECT_FALSE(resumed());
            }
            driver.advance(0.1);
        }
        EXPECT_LT(glm::distance(camera.position(), c.position), 1e-3);
        const glm::quat expected = eulerToQuat(c.euler);
        // A quaternion and its negative describe the same turn, so the sign of the dot product is
        // dropped before it is compared with 1.
        EXPECT_GT(std::abs(glm::dot(camera.rotation(), expected)), 1 - 1e-5) << "the camera's turn";
        if (c.hold == Hold::WaitsForTap) {
            EXPECT_FALSE(resumed());
            tapStory();
        }
        EXPECT_TRUE(resumed());
        // Lets the line finish and taps it away. If "Resumed" stayed on the panel, the next case
        // would look as if its story had never been held.
        driver.advance(1);
        tapStory();
    }
}

TEST_F(CameraHandlersTest, ThePaletteMoveShowsOnlyThePaletteAmongTheRoomObjects) {
    mc->playCut({autoCut("event", "moveCameraPallete")}, "");
    // Checked without advancing the clock, so the objects are switched as the move begins. The
    // comparison works both ways: the palette must be on and every other child off.
    for (GameObject* child : mc->RoomObject->children())
        EXPECT_EQ(child->activeSelf(), child->name() == "pallete") << child->name();
}

}  // namespace
}  // namespace corvane
