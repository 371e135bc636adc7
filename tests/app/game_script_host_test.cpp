// The game's script host on a small world built in code: taps through the UI, presses, taps on
// room objects through the main camera, conditions and the state dump.
#include <gtest/gtest.h>

#include "app/corvane/script/GameScriptHost.hpp"
#include "backends/headless/NullRenderer.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/KeyInput.hpp"
#include "engine/input/PointerHandlers.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameManager.hpp"
#include "game/front/GameStateReset.hpp"
#include "game/main/MsgPanel.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "tests/game/items_drawing_scene.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane::script {
namespace {

// Builds a world with a UI button, a label and one room object before a camera, so a tap has two
// possible receivers: clicks counts those the button got, worldTaps keeps those that passed the
// UI. Member order matters: host is built from world, and store comes first so that it outlives
// both.
class GameScriptHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the reset, so any preference the reset touches belongs to this test's
        // store.
        PreferenceStore::install(&store);
        resetGameState();
        world.subsystem<RenderSystem>().attach(&renderer);

        GameObject* canvas = world.createObject("Canvas");
        canvas->addComponent<Canvas>();
        auto* canvasRect = canvas->addComponent<RectTransform>();
        // At the reference size, canvas units and the positions given to tap agree. The expected
        // numbers below put the centre at (320, 568), half of 640 by 1136.
        canvasRect->sizeDelta = Canvas::kReferenceResolution;
        // A button in the lower-left quarter of the canvas.
        button = world.createObject("Next", canvas);
        auto* rect = button->addComponent<RectTransform>();
        rect->sizeDelta = {100, 100};
        // Measured from the canvas centre: 320 - 200 = 120 and 568 - 400 = 168, the point the tap
        // test uses. The button covers 70 to 170 across and 118 to 218 up.
        rect->setAnchoredPosition({-200, -400});
        button->addComponent<Image>();
        button->addComponent<Button>()->onClick.connect([this] { ++clicks; });
        label = world.createObject("Label", canvas)->addComponent<Text>();
        label->text = "hello";
        label->raycastTarget = false;  // it sits in the middle of the screen, over the easel

        GameObject* camera = world.createObject("Main Camera");
        camera->setTag("MainCamera");
        camera->addComponent<Camera>();
        // Ten units in front of the easel, which stays at the origin, looking towards positive z.
        camera->transform().setPosition({0, 0, -10});
        easel = world.createObject("Easel");
        easel->addComponent<BoxCollider>();
        world.subsystem<EventSystem>().onWorldPointer.connect([this](const WorldPointerEvent& e) {
            // Only the release is recorded, so one tap adds one entry however many phases it goes
            // through.
            if (e.phase == WorldPointerEvent::Phase::Up) worldTaps.push_back(e.screenPosition);
        });
    }
    void TearDown() override {
        resetGameState();
        // The store is a member of the fixture, so the global pointer to it must be cleared before
        // the fixture is destroyed.
        PreferenceStore::install(nullptr);
    }

    PreferenceStore store;
    World world;
    NullRenderer renderer;
    GameScriptHost host{world, nullptr};
    GameObject* button = nullptr;
    GameObject* easel = nullptr;
    Text* label = nullptr;
    int clicks = 0;
    std::vector<glm::vec2> worldTaps;
};

TEST_F(GameScriptHostTest, TapsLandOnTheUiOrReachTheRooms) {
    EXPECT_EQ(host.tap(120, 168), "") << "the centre of the button, in canvas units from the lower left";
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(worldTaps.empty()) << "a tap on UI never reaches the rooms";
    // Far outside the button's area, so the click count stays and the tap goes on to the world.
    host.tap(600, 1100);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(worldTaps.size(), 1u);
}

TEST_F(GameScriptHostTest, KeysArriveAsTheWindowDeliversThemForOneFrame) {
    KeyInput& keys = world.subsystem<KeyInput>();
    // Script names are not always the enum's names: \"Return\" stands for Key::Enter.
    const std::pair<const char*, Key> named[] = {{"Space", Key::Space},
                                                 {"Return", Key::Enter},
                                                 {"Escape", Key::Escape},
                                                 {"Left", Key::Left},
                                                 {"Right", Key::Right}};
    for (const auto& [name, key] : named) {
        // The command steps a frame by itself, so the press is still readable when it returns; one
        // more step clears it.
        EXPECT_EQ(host.key(name), "") << name;
        EXPECT_EQ(keys.pressesThisFrame(), std::vector<Key>{key}) << name << " is the press of the frame it stepped";
        host.stepFrame();
        EXPECT_TRUE(keys.pressesThisFrame().empty()) << name << " is gone the frame after";
    }
    // An unknown key name gives an error text; an empty string is the host's sign of success.
    EXPECT_NE(host.key("F13"), "");
}

TEST_F(GameScriptHostTest, PressNeedsAnActiveInteractableControl) {
    // A control can be named by its path or, as further down, by its bare name.
    EXPECT_EQ(host.press("Canvas/Next"), "");
    EXPECT_EQ(clicks, 1);
    button->getComponent<Button>()->interactable = false;
    EXPECT_NE(host.press("Next").find("not interactable"), std::string::npos);
    EXPECT_NE(host.press("Label").find("not a control"), std::string::npos);
    button->setActive(false);
    EXPECT_NE(host.press("Next").find("no active object"), std::string::npos);
    // None of the three refused presses reached the button's handler, so the count is still that
    // of the first press.
    EXPECT_EQ(clicks, 1);
}

TEST_F(GameScriptHostTest, TapObjectGoesThroughTheMainCamera) {
    EXPECT_EQ(host.tapObject("Easel"), "");
    ASSERT_EQ(worldTaps.size(), 1u);
    // The easel at the origin lies on the camera's axis and so projects to the screen centre,
    // (320, 568). The label is there too, which is why it must not take taps.
    EXPECT_NEAR(worldTaps[0].x, 320, 1);
    EXPECT_NEAR(worldTaps[0].y, 568, 1);
    // The camera stands at z -10 and looks towards positive z, so -20 is behind it and has no
    // screen point to tap.
    easel->transform().setPosition({0, 0, -20});
    EXPECT_NE(host.tapObject("Easel").find("not in view"), std::string::npos) << "behind the camera";
}

TEST_F(GameScriptHostTest, ConditionsReadTheGameAndSayWhatTheySaw) {
    store.setInt("CORVANE_KEY_DAY", 2);
    GameManager::addLog("girl_text", "Hi");
    struct Case {
        Condition condition;
        bool holds;
        const char* seen;
    };
    // Each row gives a condition, whether it holds and a fragment of the explanation expected on
    // failure. The fragment is empty where the condition holds, as the loop does not check it
    // then.
    const Case cases[] = {
        {{"text", {"Label", "hello"}}, true, ""},
        {{"text", {"Label", "bye"}}, false, "shows \"hello\""},
        {{"text", {"Label", "key", "NO_SUCH_KEY"}}, false, "no interface text NO_SUCH_KEY"},
        {{"active", {"Canvas/Next"}}, true, ""},
        {{"active", {"Nothing"}}, false, "not active"},
        {{"pref", {"CORVANE_KEY_DAY", "2"}}, true, ""},
        {{"pref", {"CORVANE_KEY_DAY", "3"}}, false, "holds 2"},
        {{"pref", {"NO_KEY", "3"}}, false, "no such key"},
        {{"life", {std::to_string(GameManager::playerPower)}}, true, ""},
        {{"life", {"-1"}}, false, "life "},
        {{"drawing", {"Not"}}, true, ""},
        {{"drawing", {"Drawing"}}, false, "drawing Not"},
        {{"log", {"Hi"}}, true, ""},
        {{"log", {"Bye"}}, false, "last line \"Hi\""},
        {{"scene", {"MainScene"}}, false, "loaded: "},
    };
    for (const Case& c : cases) {
        std::string seen;
        EXPECT_EQ(host.holds(c.condition, seen), c.holds) << c.condition.verb << " " << c.condition.args[0];
        if (!c.holds) {
            // A substring search, so a row can leave out what varies, such as the number after
            // \"life \".
            EXPECT_NE(seen.find(c.seen), std::string::npos) << seen;
        }
    }
}

TEST_F(GameScriptHostTest, StateHoldsScenesProgressCameraAndEveryPreference) {
    store.setString("CORVANE_KEY_END_SCENARIO", "s_01_03");
    store.setFloat("CORVANE_KEY_SETTING_BGM", 0.5f);
    nlohmann::json s = host.state();
    EXPECT_EQ(s["prefs"]["CORVANE_KEY_END_SCENARIO"], "s_01_03");
    EXPECT_FLOAT_EQ(s["prefs"]["CORVANE_KEY_SETTING_BGM"].get<float>(), 0.5f);
    EXPECT_EQ(s["drawing"], "Not");
    // Index 2 is z, the -10 that SetUp gave the camera.
    EXPECT_EQ(s["camera"]["position"][2], -10);
    EXPECT_TRUE(s.contains("life") && s.contains("continueCnt") && s.contains("day") && s.contains("round"));
}

TEST_F(GameScriptHostTest, StateMatchesItsReferenceWhateverTheLanguage) {
    ScratchDir references;
    store.setInt("CORVANE_KEY_DAY", 2);
    store.setInt("CORVANE_KEY_LANG", 1);
    std::string seen;
    // With true, the state condition writes end.json as the new reference; with false, further
    // down, it compares against that file.
    host.useReferences(references.path(), true);
    ASSERT_TRUE(host.holds({"state", {"end.json"}}, seen)) << seen;
    ASSERT_TRUE(std::filesystem::exists(references / "end.json"));

    host.useReferences(references.path(), false);
    EXPECT_TRUE(host.holds({"state", {"end.json"}}, seen)) << seen;
    store.setInt("CORVANE_KEY_LANG", 3);
    EXPECT_TRUE(host.holds({"state", {"end.json"}}, seen)) << "the language is left out: " << seen;
    store.setInt("CORVANE_KEY_DAY", 3);
    EXPECT_FALSE(host.holds({"state", {"end.json"}}, seen));
    // The day appears twice in the state, once as the game's own value and once among the
    // preferences, so one change gives two differences, joined by a semicolon. The changed
    // language is not listed.
    EXPECT_EQ(seen, "day: the reference has 2, found 3; prefs.CORVANE_KEY_DAY: the reference has 2, found 3");
    // When only comparing, a missing reference file makes the condition fail instead of being
    // created.
    EXPECT_FALSE(host.holds({"state", {"other.json"}}, seen));
    EXPECT_NE(seen.find("no reference"), std::string::npos) << seen;
}

TEST_F(GameScriptHostTest, ChapterNeedsARowOfTheIndex) {
    ScenarioDirector::reset();
    EXPECT_EQ(host.chapter(9, 9), "no chapter of day 9, round 9 in the index");
    // The chapter must be looked up before any progress is written, or a mistyped day would leave
    // its number in the preferences.
    EXPECT_FALSE(store.hasKey("CORVANE_KEY_DAY")) << "nothing was saved";
}

TEST_F(GameScriptHostTest, ScreenshotWithoutARendererFails) {
    // The host was given null as its second argument; the NullRenderer attached to the world does
    // not count as one for screenshots.
    EXPECT_NE(host.screenshot("x.png").find("no renderer"), std::string::npos);
}

}  // namespace
// The drag command on the main scene of the drawing tests: a finger takes the apple's row onto the
// girl's hand, the brush stops the wheel on red, and the reaction's cut list plays.
class GameScriptDragTest : public DrawingSceneTest {
protected:
    // Drops the explanation, so tests that check the wording call host.holds directly.
    bool holds(const std::string& verb, std::vector<std::string> args) {
        std::string seen;
        return host.holds(Condition{verb, std::move(args)}, seen);
    }
    GameScriptHost host{world, nullptr};
};

TEST_F(GameScriptDragTest, DragDrawsTheItemOntoThePictureWorldObject) {
    startMainScene();
    openDrawing();
    ASSERT_EQ(host.drag("apple", "HitGirlHand"), "");
    // A successful drag leaves a dropped object in the picture world and records the target's name
    // as the item's position.
    EXPECT_NE(inWorld("ItemDropObject_apple_0"), nullptr);
    EXPECT_EQ(mc->getCurrentDrawInfo().itemPositionId, "HitGirlHand");
    seconds(1);  // half a turn of the wheel: red under the pointer
    EXPECT_TRUE(holds("colour", {"red"}));
    EXPECT_FALSE(holds("colour", {"blue"}));
    ASSERT_EQ(host.press("CanvasMain/DrawCmdPanel/Brush"), "");
    // The state changes as soon as the brush is pressed, and the turn has already cost one life:
    // LIFE_MAX - 1.
    EXPECT_TRUE(holds("drawing", {"Reaction"}));
    EXPECT_TRUE(holds("life", {std::to_string(GameDefine::LIFE_MAX - 1)}));
    seconds(2);
    EXPECT_TRUE(holds("log", {"Red."}));
    // Together with the 2 seconds above, 4.5 seconds after the brush the reaction has ended and
    // the state is back to Watching.
    seconds(2.5);
    EXPECT_TRUE(holds("drawing", {"Watching"})) << "the reaction went on with the next turn";
}

TEST_F(GameScriptDragTest, StoryLinesAreFoundByTheirRowsInTheCurrentLanguage) {
    startMainScene();
    seconds(1);
    struct Case {
        std::vector<std::string> args;
        bool holds;
        const char* seen;
    };
    const std::string reactions = "Cut/d01/r01/reaction/m01/";
    // Rows count from 1. r_red has two: a spoken line, \"Red.\", and an event without a line, so
    // asking for row 1, 2 or 3 fails for three different reasons. Paths are given without the
    // \"Scenario/\" that the messages show.
    const Case cases[] = {
        {{"row", "Cut/d01/r01/cut/cut_open", "1"}, true, ""},
        {{"row", reactions + "r_red", "1"}, false, "looked for \"Red.\", last line \"Ready.\""},
        {{"row", reactions + "r_red", "2"},
         false,
         "row 2 of Scenario/Cut/d01/r01/reaction/m01/r_red shows no line (type event)"},
        {{"row", reactions + "r_red", "3"}, false, "it has 2"},
        {{"row", "Cut/nowhere", "1"}, false, "no cut list Scenario/Cut/nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1] + " " + c.args[2]);
        std::string seen;
        EXPECT_EQ(host.holds(Condition{"log", c.args}, seen), c.holds) << seen;
        if (!c.holds) {
            EXPECT_NE(seen.find(c.seen), std::string::npos) << seen;
        }
    }
    // The message panel shows the same row.
    const MsgPanel* panel = world.findObjectOfType<MsgPanel>();
    ASSERT_TRUE(panel && panel->text);
    // The text condition finds its object by name, so the name is read from the panel instead of
    // being written into the test.
    const std::string text = panel->text->gameObject().name();
    std::string seen;
    EXPECT_TRUE(host.holds(Condition{"text", {text, "row", "Cut/d01/r01/cut/cut_open", "1"}}, seen)) << seen;
    EXPECT_FALSE(host.holds(Condition{"text", {text, "row", reactions + "r_red", "1"}}, seen));
    EXPECT_EQ(seen, "shows \"Ready.\"");
}

TEST_F(GameScriptDragTest, DragNamesWhatItCannotFind) {
    startMainScene();
    // The item is the same as in the successful drag; only the open drawing, which supplies the
    // inventory rows, is lacking.
    EXPECT_EQ(host.drag("apple", "HitGirlHand"), "no draggable inventory row for \"apple\"") << "no drawing open";
    openDrawing();
    EXPECT_EQ(host.drag("knife", "HitGirlHand"), "no draggable inventory row for \"knife\"");
    EXPECT_EQ(host.drag("apple", "HitNowhere"), "no picture-world object \"HitNowhere\"");
    // A refused drag leaves the turn where it was, still waiting for an item.
    EXPECT_EQ(GameManager::drawingState, GameManager::DrawingState::Watching);
}

TEST_F(GameScriptDragTest, FlagReadsThePictureBattleInPlay) {
    EXPECT_FALSE(holds("flag", {"cup"})) << "no battle, no flags";
    startMainScene();
    openDrawing();
    auto* picture = ScenarioDirector::GetCurrentPictureInfo();
    ASSERT_NE(picture, nullptr);
    // Written straight into the table of the current picture, so the test needs no reaction that
    // sets the flag.
    picture->flagTable["cup"] = "just";
    EXPECT_TRUE(holds("flag", {"cup", "just"}));
    EXPECT_FALSE(holds("flag", {"cup", "late"}));
    // With no value given, the condition asks for an empty flag; \"just\" is not empty, so it
    // fails, while a flag never set passes.
    EXPECT_FALSE(holds("flag", {"cup"}));
    EXPECT_TRUE(holds("flag", {"never_set"})) << "a flag not set reads as empty, as the reactions read it";
}

}  // namespace corvane::script
