// The main scene's start: the scenario it plays, the black layer for lists that open with a scene
// change, and the starts that cannot play anything going back to the title with a 1 s fade.
#include <gtest/gtest.h>

#include "engine/log/Log.hpp"
#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

class MainSceneStartTest : public MainSceneTest {};

TEST_F(MainSceneStartTest, TheSavedPlaceChoosesTheScenarioAndItsFirstCutPlays) {
    EXPECT_EQ(ScenarioDirector::loadedScenarioId(), std::nullopt) << "nothing loaded since launch";
    startMain();
    ASSERT_NE(ScenarioDirector::getCurrentScenario(), nullptr);
    EXPECT_EQ(ScenarioDirector::getCurrentScenario()->scenarioId, "d01_s1");
    EXPECT_EQ(ScenarioDirector::loadedScenarioId(), "d01_s1");
    EXPECT_EQ(panelText(), "The room is quiet.");
    EXPECT_FALSE(mc->BlackImage->activeSelf());
    EXPECT_EQ(ScenarioDirector::GetCurrentPictureInfo(), nullptr);
    EXPECT_EQ(mc->currentFloor->id, FLOOR_ATRIE);
    EXPECT_EQ(mc->currentRoom()->id, "picture");
    EXPECT_FALSE(mc->isEventPlaying());
}

TEST_F(MainSceneStartTest, AListThatOpensWithASceneChangeStartsBehindTheBlackLayer) {
    PrefUtils::saveEndScenario("d01_s1");  // d01_s2 opens with dayInit
    startMain();
    EXPECT_EQ(ScenarioDirector::loadedScenarioId(), "d01_s2");
    EXPECT_TRUE(mc->BlackImage->activeSelf());
}

TEST_F(MainSceneStartTest, AStartWithNothingToPlayLogsAnErrorAndFadesToTheTitle) {
    struct Case {
        const char* what;
        int day;
    };
    const Case cases[] = {
        {"no index row for the day", 5},
        {"an empty scenario list", 2},
        {"a cut list that is missing", 3},
        {"a scenario list that is missing", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScenarioDirector::reset();
        ScenarioDirector::init();
        PrefUtils::saveDay(c.day);
        LogCapture log;
        startMain();
        EXPECT_TRUE(log.contains(LogLevel::Error, "the main scene cannot start"));
        EXPECT_TRUE(fader->isFading);
        driver.advance(0.9);
        EXPECT_TRUE(world.isSceneLoaded("MainScene"));
        driver.advance(0.2);
        EXPECT_TRUE(world.isSceneLoaded("TitleScene")) << "after one second";
        driver.advance(1.5);
    }
}

}  // namespace
}  // namespace corvane
