// Day-1 handlers played through event cuts on the fixed clock: the start of the game, the guest
// room door that ends a scenario, the knife's cuts and the apple caught in her hand.
#include <gtest/gtest.h>

#include "game/core/GameDefine.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

class Day01HandlersTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        startMain();
        tapStory();
        tapStory();
        mc->loadGirlWorld("GirlWorld01");
        driver.frames(1);
    }
    void fire(const std::string& id, const std::string& a = "", const std::string& b = "") {
        mc->playCut({autoCut("event", id, a, b), makeCut("player_text", "Resumed")}, "");
    }
    bool resumed() const { return panelText() == "Resumed"; }
    GameObject& world01() { return mc->girlWorld->gameObject(); }
    // A drawing of `item` in turn `turn` of the running picture battle, as the drawing names it.
    GameObject& drawn(const std::string& item, int turn) {
        ScenarioDirector::currentPictureInfo.emplace().turnCnt = turn;
        return *world.createObject(std::string(GameDefine::DROP_ITEM_NAME) + "_" + item + "_" + std::to_string(turn),
                                   &world01());
    }
};

TEST_F(Day01HandlersTest, StartGameSavesDayOneAtOnceThenWelcomesAndResumes) {
    PrefUtils::saveDay(0);
    PrefUtils::saveEndScenario("d00r1_s01");
    fire("startGame");
    EXPECT_EQ(PrefUtils::loadDay(), 1) << "saved before the animation plays";
    EXPECT_EQ(PrefUtils::loadEndScenario(), "");
    EXPECT_FALSE(mc->headerPanel->activeSelf());
    driver.advance(1.45);
    EXPECT_FALSE(resumed());
    EXPECT_TRUE(mc->roomObjectManager->AtriePlayerLight == nullptr ||
                mc->roomObjectManager->AtriePlayerLight->gameObject().activeSelf())
        << "the atelier's light goes out only after the wait";
    driver.advance(0.4);
    EXPECT_LT(glm::distance(mc->camera->transform().position(), {-0.5f, 1.83f, -1.33f}), 1e-3);
    EXPECT_TRUE(resumed());
}

TEST_F(Day01HandlersTest, TheGuestRoomDoorEndsTheScenarioAndReloadsWithoutResuming) {
    PrefUtils::saveEndScenario("");
    fire("girlWorld01_openGuesRoomDoor");
    driver.advance(0.9);
    EXPECT_EQ(PrefUtils::loadEndScenario(), "") << "marked played only at the end of the walk";
    driver.advance(0.2);
    EXPECT_EQ(PrefUtils::loadEndScenario(), ScenarioDirector::getCurrentScenario()->scenarioId);
    EXPECT_FALSE(resumed()) << "the story never resumes in the old scene";
}

TEST_F(Day01HandlersTest, KnifeMijinCutsOncePerChildTwoTenthsApartThenResumes) {
    world.createObject("PlaceHand", &world01());
    drawn("knife", 0);
    GameObject* slices = world.createObject("Mijin", mc->EffectObject.get());
    std::vector<GameObject*> cuts;
    for (const char* name : {"Cut1", "Cut2", "Cut3"}) cuts.push_back(world.createObject(name, slices));
    auto shown = [&] {
        int n = 0;
        for (GameObject* c : cuts) n += c->activeSelf();
        return n;
    };
    fire("girlWorld01_knifeMijin");
    EXPECT_TRUE(slices->activeSelf());
    EXPECT_EQ(shown(), 0) << "every cut starts hidden";
    EXPECT_FALSE(mc->EffectObject->findChild("Birdcage")->activeSelf()) << "the effect group shows only Mijin";
    driver.advance(2.45);
    EXPECT_EQ(shown(), 0);
    for (int expected : {1, 2, 3}) {
        driver.advance(0.2);
        EXPECT_EQ(shown(), expected);
    }
    EXPECT_FALSE(resumed());
    driver.advance(0.1);
    EXPECT_TRUE(resumed());
}

TEST_F(Day01HandlersTest, TheLatestAppleFliesToTheGirlsHandWithoutHoldingTheStory) {
    GameObject* hand = world.createObject("PlaceHand", &world01());
    hand->transform().setPosition({1, -31, 0});
    drawn("apple", 0);
    GameObject& latest = drawn("apple", 2);
    fire("girlWorld01_appleCatch");
    EXPECT_TRUE(resumed()) << "a free sequence";
    driver.advance(0.35);
    EXPECT_LT(glm::distance(latest.transform().position(), {1, -31, 0}), 1e-3);
}

}  // namespace
}  // namespace corvane
