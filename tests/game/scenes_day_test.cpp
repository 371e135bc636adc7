// The day card on the shipped scene: the card of the saved round and day, full life again, and
// where it goes after three seconds, including the chapter screen's skip of the title.
#include <gtest/gtest.h>

#include "game/scenes/DayController.hpp"
#include "scenes_fixture.hpp"

namespace corvane {
namespace {

using TYPE = DayController::TYPE;

TEST(DayControllerCard, ImageNamesWriteRoundAndDayWithTwoDigitsAtLeast) {
    EXPECT_EQ(DayController::dayImage(1, 3), "Textures/Day/r01_d03");
    EXPECT_EQ(DayController::dayImage(2, 10), "Textures/Day/r02_d10");
}

class DayScene : public ShippedScenesTest {
protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        for (const char* scene : {"MainScene", "TitleScene"})
            world.registerScene(scene, [](World& w, Scene& s) {
                w.createObjectIn(s, "Stand-in");
                return true;
            });
        startUp();
    }
    // The main scene's hand-over: the type, then the day scene.
    std::string cardThenScene(TYPE type) {
        DayController::setType(type);
        enter("DayScene");
        driver.advance(2.9);
        if (sceneName() != "DayScene") return "left early: " + sceneName();
        driver.advance(1.2);
        return sceneName();
    }
};

TEST_F(DayScene, TheCardOfTheSavedDayAndFullLife) {
    PrefUtils::saveRound(2);
    PrefUtils::saveDay(4);
    GameManager::playerPower = 1;
    DayController::setType(TYPE::Main);
    enter("DayScene");
    EXPECT_EQ(at<Image>("Canvas/ImageDay")->sprite, "Textures/Day/r02_d04");
    EXPECT_EQ(GameManager::playerPower, GameDefine::LIFE_MAX);
    EXPECT_FALSE(world.find("DayController")->getComponent<AudioSource>()->enabled()) << "the scene's own source";
}

TEST_F(DayScene, DestinationsByTypeAndTheChapterSkip) {
    EXPECT_EQ(cardThenScene(TYPE::Main), "MainScene");
    EXPECT_EQ(cardThenScene(TYPE::Title), "TitleScene");
    GameManager::daySkipTitleFlg = true;
    EXPECT_EQ(cardThenScene(TYPE::Title), "MainScene");
    EXPECT_FALSE(GameManager::daySkipTitleFlg);
    EXPECT_EQ(cardThenScene(TYPE::Title), "TitleScene") << "the skip holds for one card";
    GameManager::daySkipTitleFlg = true;
    EXPECT_EQ(cardThenScene(TYPE::Main), "MainScene");
    EXPECT_TRUE(GameManager::daySkipTitleFlg) << "only a title card takes the skip";
}

TEST_F(DayScene, ATypeThatNamesNoDestinationStays) { EXPECT_EQ(cardThenScene(static_cast<TYPE>(7)), "DayScene"); }

}  // namespace
}  // namespace corvane
