// Animators on the fixed clock: controllers read from JSON, state jumps, triggers and exit times,
// and what the clips do to the animated objects.
#include <gtest/gtest.h>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorControllerLibrary.hpp"
#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace corvane {
namespace {

// Plays a small controller on a girl with an arm, a face and a tear, steps the world with
// FixedStepDriver, and reads the outcome from the transforms, sprite and colour. Sixty frames make
// one second, so each expected value can be worked out from the keys below. The fixture hands the
// JSON to the controller library through a function, so no controller file is needed. The last
// test feeds broken JSON straight to the parser and needs no world.
constexpr const char* kGirl = R"({
  // Idle sways the arm up and back; Welcome swaps the face, shows a tear and reddens the face,
  // then returns to Idle; Smile is reached only by its trigger.
  "defaultState": "Idle",
  "clips": {
    "Idle": { "length": 2, "loop": true, "tracks": [
      { "path": "Arm", "property": "localPosition",
        "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [0, 1, 0] }, { "time": 2, "value": [0, 0, 0] } ] } ] },
    "Welcome": { "length": 1, "tracks": [
      { "path": "Face", "property": "sprite",
        "keys": [ { "time": 0, "value": "face/open" }, { "time": 0.5, "value": "face/wink" } ] },
      { "path": "Tear", "property": "active",
        "keys": [ { "time": 0, "value": false }, { "time": 0.2, "value": true } ] },
      { "path": "Face", "property": "color",
        "keys": [ { "time": 0, "value": "#FFFFFFFF" }, { "time": 1, "value": [1, 0, 0, 1] } ] },
      { "path": "Arm", "property": "localRotation", "interpolation": "step",
        "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 0.6, "value": [0, 0, 90] } ] } ] },
    "Smile": { "length": 0.5, "tracks": [
      { "path": "Face", "property": "sprite", "keys": [ { "time": 0, "value": "face/smile" } ] } ] }
  },
  "states": [ { "name": "Idle", "clip": "Idle" }, { "name": "Welcome", "clip": "Welcome" },
              { "name": "Smile", "clip": "Smile", "speed": 2 } ],
  "transitions": [ { "from": "Any", "trigger": "Smile", "to": "Smile" },
                   { "from": "Welcome", "exitTime": 1, "to": "Idle" },
                   { "from": "Smile", "exitTime": 1, "trigger": "Calm", "to": "Idle" } ]
})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The source is in place before setController asks for a path. Any path but the girl's
        // gives nullopt, which the test of a missing controller relies on.
        world.subsystem<AnimatorControllerLibrary>().setTextSource(
            [](std::string_view path) -> std::optional<std::string> {
                if (path == "Animators/Girl") return std::string(kGirl);
                return std::nullopt;
            });
        // The names matter: the clips' tracks find their targets by the paths Arm, Face and Tear
        // below the animator's object.
        girl = world.createObject("Girl");
        arm = world.createObject("Arm", girl);
        face = world.createObject("Face", girl)->addComponent<SpriteRenderer>();
        tear = world.createObject("Tear", girl);
        animator = girl->addComponent<Animator>();
        animator->setController("Animators/Girl");
    }

    glm::vec3 armPosition() const { return arm->transform().localPosition(); }

    World world;
    // Declared after world because it is built from it, and members are initialised in the order
    // they are declared.
    FixedStepDriver driver{world};
    GameObject* girl = nullptr;
    GameObject* arm = nullptr;
    SpriteRenderer* face = nullptr;
    GameObject* tear = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, DefaultStateLoopsOnTheFrameClock) {
    EXPECT_EQ(animator->currentState(), "Idle");
    // 30 frames are 0.5 s, halfway between the keys at y 0 and y 1.
    driver.frames(30);
    EXPECT_NEAR(armPosition().y, 0.5f, 1e-4f);
    // 75 frames in all are 1.25 s, a quarter of the way from y 1 back to y 0.
    driver.frames(45);
    EXPECT_NEAR(armPosition().y, 0.75f, 1e-4f) << "on the way back down at 1.25 s";
    driver.frames(75);
    EXPECT_NEAR(armPosition().y, 0.5f, 1e-4f) << "looped: 2.5 s shows as 0.5 s";
    EXPECT_EQ(animator->currentState(), "Idle");

    // Frames still run at time scale 0, but the clip's time stands still.
    world.setTimeScale(0);
    driver.frames(10);
    EXPECT_NEAR(armPosition().y, 0.5f, 1e-4f) << "paused with the scaled clock";
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtOnceAndItsExitTimeLeadsBack) {
    // Lets Idle raise the arm first, so that its later return to y 0 shows a fresh start and not a
    // pose left untouched.
    driver.frames(20);
    ASSERT_TRUE(animator->play("Welcome"));
    EXPECT_EQ(animator->currentState(), "Welcome");
    EXPECT_EQ(face->sprite, "face/open") << "shown before the next frame";
    EXPECT_FALSE(tear->activeSelf());

    // At 0.3 s the tear's key at 0.2 has passed, while the wink at 0.5 and the arm's turn at 0.6
    // have not. Green falls from 1 to 0 over one second, which gives 0.7.
    driver.frames(18);  // 0.3 s
    EXPECT_TRUE(tear->activeSelf());
    EXPECT_EQ(face->sprite, "face/open");
    EXPECT_NEAR(face->color().g, 0.7f, 1e-4f) << "colour blends linearly";
    EXPECT_EQ(arm->transform().localEulerAngles(), glm::vec3(0)) << "a stepped track holds its key";

    // 36 frames land on the arm's key at 0.6 s, so a stepped key must count from its own time on.
    driver.frames(18);  // 0.6 s
    EXPECT_EQ(face->sprite, "face/wink");
    EXPECT_NEAR(arm->transform().localEulerAngles().z, 90, 1e-3f);

    driver.frames(23);  // 0.983 s
    EXPECT_EQ(animator->currentState(), "Welcome");
    // One frame of Idle's motion would lift the arm by 1/60, about 0.017, so the tolerance below
    // demands that Idle has only just begun.
    driver.frames(2);
    EXPECT_EQ(animator->currentState(), "Idle") << "the exit time reached, back to Idle";
    EXPECT_NEAR(armPosition().y, 0, 1e-4f) << "Idle starts from its beginning";

    // The second argument is a fraction of the clip. Half of Welcome's one second is 0.5 s, where
    // the wink's key sits.
    ASSERT_TRUE(animator->play("Welcome", 0.5f));
    EXPECT_EQ(face->sprite, "face/wink") << "played from half its length";
}

TEST_F(AnimatorTest, TriggersWaitUntilATransitionTakesThem) {
    animator->setTrigger("Smile");
    EXPECT_TRUE(animator->isTriggerSet("Smile"));
    EXPECT_EQ(animator->currentState(), "Idle") << "the transition runs in the frame";
    driver.frames(1);
    EXPECT_EQ(animator->currentState(), "Smile");
    EXPECT_EQ(face->sprite, "face/smile");
    EXPECT_FALSE(animator->isTriggerSet("Smile")) << "consumed";

    // Smile -> Idle needs both its exit time (0.25 s at speed 2) and the trigger "Calm".
    driver.frames(30);
    EXPECT_EQ(animator->currentState(), "Smile");
    // The exit time stays met once it has passed, so the trigger takes effect in the very next
    // frame.
    animator->setTrigger("Calm");
    driver.frames(1);
    EXPECT_EQ(animator->currentState(), "Idle");

    // Armed while the girl is hidden, the trigger fires once she shows again.
    girl->setActive(false);
    animator->setTrigger("Smile");
    driver.frames(5);
    EXPECT_EQ(animator->currentState(), "Idle");
    girl->setActive(true);
    driver.frames(1);
    EXPECT_EQ(animator->currentState(), "Smile");

    animator->setTrigger("Calm");
    animator->resetTrigger("Calm");
    // A full second is well past Smile's exit time, so a Calm still set would have led back to
    // Idle.
    driver.frames(60);
    EXPECT_EQ(animator->currentState(), "Smile") << "a reset trigger no longer counts";
}

TEST_F(AnimatorTest, UnknownStatesTriggersAndControllersAreLoggedAndChangeNothing) {
    LogCapture log;
    EXPECT_FALSE(animator->play("Dance"));
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no state \"Dance\""));
    animator->setTrigger("Jump");
    // No transition names Jump, so unlike Smile it is not kept waiting.
    EXPECT_FALSE(animator->isTriggerSet("Jump"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "trigger \"Jump\""));

    GameObject* other = world.createObject("Other");
    Animator* lost = other->addComponent<Animator>();
    lost->setController("Animators/Missing");
    EXPECT_FALSE(lost->play("Idle"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "\"Animators/Missing\" not found"));
    driver.frames(2);
    EXPECT_EQ(lost->currentState(), "");

    // A track whose object is gone is skipped, logged once.
    log.clear();
    world.destroy(arm);
    driver.frames(3);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no object \"Arm\""));
}

TEST(AnimatorControllerTest, MalformedControllersNameTheFileLineAndColumn) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Lines and columns count from 1. The first text ends after 30 characters, so its error is at
    // column 31. An unknown clip is placed at the "clip" key, column 18, not at its value. A
    // transition without a trigger has no key to point to, so its opening brace is named. The case
    // with falling times also has a value too short, and the times are reported first.
    const Case cases[] = {
        {"{ \"states\": [ { \"name\": \"A\" } ", "girl.json:1:31: malformed JSON"},
        {"{\n  \"states\": []\n}", "girl.json:2:3: expected a non-empty list of states"},
        {"{ \"states\": [\n  { \"name\": \"A\", \"clip\": \"Nope\" } ] }",
         "girl.json:2:18: expected the name of a clip"},
        {"{ \"clips\": { \"C\": { \"tracks\": [\n { \"property\": \"wobble\", \"keys\": [] } ] } },\n"
         "  \"states\": [ { \"name\": \"A\" } ] }",
         "girl.json:2:4: expected one of localPosition"},
        {"{ \"clips\": { \"C\": { \"tracks\": [ { \"property\": \"localScale\", \"keys\": [\n"
         "   { \"time\": 1, \"value\": [1, 1, 1] }, { \"time\": 0.5, \"value\": [1, 1] } ] } ] } },\n"
         "  \"states\": [ { \"name\": \"A\" } ] }",
         "girl.json:2:41: expected times in ascending order"},
        {"{ \"states\": [ { \"name\": \"A\" } ],\n  \"transitions\": [ { \"from\": \"Any\", \"to\": \"A\", \"exitTime\": 1 } ] }",
         "girl.json:2:20: expected a trigger (a transition from Any state needs one)"},
        {"{ \"states\": [ { \"name\": \"A\" } ], \"transitions\": [ { \"from\": \"A\",\n \"to\": \"B\", \"trigger\": \"t\" } ] }",
         "girl.json:2:2: expected the name of a state"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the count of one line to that case alone.
        LogCapture log;
        EXPECT_EQ(AnimatorController::parse(c.text, "girl.json"), nullptr) << c.message;
        // One message for each text, even one with two faults. It also guards the read of
        // lines()[0].
        ASSERT_EQ(log.lines().size(), 1u) << c.message;
        EXPECT_NE(log.lines()[0].text.find(c.message), std::string::npos)
            << "got: " << log.lines()[0].text << "\nwanted: " << c.message;
    }
}

}  // namespace
}  // namespace corvane
