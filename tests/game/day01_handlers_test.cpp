// Day-1 handlers played through event cuts on the fixed clock: the start of the game, the guest
// room door that ends a scenario, the knife's cuts and the apple caught in her hand; then, on the
// shipped day-1 world, her held-out hand, the cut apple, the knock-down and her door shutting.
#include <gtest/gtest.h>

#include "engine/anim/Animator.hpp"
#include "game/core/GameDefine.hpp"
#include "game/events/GirlWorldDay01.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

// Fires one event cut at a time in the test main scene and steps the fixed clock to just before
// and just after an effect is due, so that its order and its timing are both pinned. A second cut
// with the text "Resumed" follows the event, and its text on the panel is the sign that the
// handler has let the story go on. The derived fixture first runs this setup, then swaps in the
// shipped world, whose own pieces, animator and door the later tests read.
class Day01HandlersTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        startPastOpening();
        mc->loadGirlWorld("GirlWorld01");
        driver.frames(1);
    }
    // Both cuts go in as one list, so the text cut can be reached only through the event. A
    // handler that holds the story keeps resumed() false, and one that runs freely makes it true
    // before the clock is stepped.
    void fire(const std::string& id, const std::string& a = "", const std::string& b = "") {
        mc->playCut({autoCut("event", id, a, b), makeCut("player_text", "Resumed")}, "");
    }
    bool resumed() const { return panelText() == "Resumed"; }
    GameObject& world01() { return mc->girlWorld->gameObject(); }
    // A drawing of `item` in turn `turn` of the running picture battle, as the drawing names it.
    GameObject& drawn(const std::string& item, int turn) {
        // emplace throws away any picture info already there, so the last call decides the running
        // turn: drawn("apple", 0) and then drawn("apple", 2) leave two apples in the world but
        // turnCnt at 2.
        ScenarioDirector::currentPictureInfo.emplace().turnCnt = turn;
        return *world.createObject(std::string(GameDefine::DROP_ITEM_NAME) + "_" + item + "_" + std::to_string(turn),
                                   &world01());
    }
};

TEST_F(Day01HandlersTest, StartGameSavesDayOneAtOnceThenWelcomesAndResumes) {
    // Day 0 and a filled scenario id differ from what is expected below, so the checks cannot pass
    // on values that were there before the event.
    PrefUtils::saveDay(0);
    PrefUtils::saveEndScenario("d00r1_s01");
    fire("startGame");
    EXPECT_EQ(PrefUtils::loadDay(), 1) << "saved before the animation plays";
    EXPECT_EQ(PrefUtils::loadEndScenario(), "");
    EXPECT_FALSE(mc->headerPanel->activeSelf());
    // The handler must still be holding at 1.45 s and be done at 1.85 s, which leaves a window of
    // 0.4 s for the end of the welcome.
    driver.advance(1.45);
    EXPECT_FALSE(resumed());
    // A scene without this light passes too; the state of the light is checked only where there is
    // one.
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
    // The end of the walk is bracketed: nothing is saved at 0.9 s, and the scenario id must be
    // there at 1.1 s.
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
    // The cuts are not hidden here, so a count of 0 right after the event is the work of the
    // handler. Three of them exist, and the counts of 1, 2 and 3 below follow from that.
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
    // With 2.45 s gone, the steps of 0.2 s read the count at 2.65, 2.85 and 3.05 s. Each reading
    // lies between two reveals, so a small drift in the clock's sums does not change it. The story
    // must still be held at 3.05 s and go on by 3.15 s.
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
    // The apple of turn 0 is a decoy. Only the one of turn 2, which is also the running turn, is
    // expected in the hand.
    drawn("apple", 0);
    GameObject& latest = drawn("apple", 2);
    fire("girlWorld01_appleCatch");
    EXPECT_TRUE(resumed()) << "a free sequence";
    driver.advance(0.35);
    EXPECT_LT(glm::distance(latest.transform().position(), {1, -31, 0}), 1e-3);
}

// The same handlers on the shipped day-1 world, loaded into the test scene's world container.
class Day01WorldHandlersTest : public Day01HandlersTest {
protected:
    void SetUp() override {
        const std::filesystem::path shipped = std::filesystem::path(CORVANE_SOURCE_DIR) / "content";
        Day01HandlersTest::SetUp();
        for (const char* tree : {"Templates/Worlds", "Textures/World01"}) {
            // The directories are made first because a recursive copy creates the last folder of
            // its target but not missing parents such as Templates. Without an overwrite option
            // the copy throws if a file is already there.
            std::filesystem::create_directories(content / tree);
            std::filesystem::copy(shipped / tree, content / tree, std::filesystem::copy_options::recursive);
        }
        GameObject* shippedWorld = instantiate(world, "Templates/Worlds/GirlWorld01", mc->girlWorldManager.get());
        ASSERT_NE(shippedWorld, nullptr);
        // The base setup has already loaded a world as GirlWorld01, so this one gets a name of its
        // own and the load by name below cannot mean the other.
        shippedWorld->setName("ShippedWorld01");
        mc->loadGirlWorld("ShippedWorld01");
        driver.frames(1);
        // The cast gives null if some other type of world is loaded. The fatal check then ends the
        // setup, and GoogleTest skips the test body, which would use the pointer unchecked.
        day01 = dynamic_cast<GirlWorldDay01*>(mc->girlWorld.get());
        ASSERT_NE(day01, nullptr);
    }
    std::string girlState() const { return day01->girl->gameObject().getComponent<Animator>()->currentState(); }
    GirlWorldDay01* day01 = nullptr;
};

TEST_F(Day01WorldHandlersTest, KnifeHandModeHoldsOutHerHandAndMovesTheDropSpots) {
    PrefUtils::saveRound(2);
    // Taken by value before the event, so the shift of -1.5 in x is measured from where the camera
    // really stood, not from a fixed position.
    const glm::vec3 frameStart = mc->frameCamera->transform().position();
    fire("girlWorld01_knifeHandMode");
    EXPECT_TRUE(resumed()) << "free: the story goes on at once";
    EXPECT_TRUE(day01->HitknifeHand->activeSelf());
    EXPECT_TRUE(day01->HitknifeHandFar->activeSelf());
    EXPECT_FALSE(day01->HitDesk->activeSelf());
    EXPECT_FALSE(day01->HitGirlHand->activeSelf());
    driver.frames(1);
    EXPECT_EQ(girlState(), "KnifeHand");
    driver.advance(1.05);
    EXPECT_LT(glm::distance(mc->frameCamera->transform().position(), frameStart + glm::vec3{-1.5f, 0, 0}), 1e-3);
}

TEST_F(Day01WorldHandlersTest, AppleCutPutsTheHalvesOnTheTableAndGivesTheAppleItsSecondPalette) {
    ItemEntity appleRecord;
    appleRecord.id = "apple";
    // The main palette starts equal to the first and unlike the second, so the last palette check
    // holds only if the handler has switched it.
    appleRecord.mainPallete = appleRecord.palette01 = {"red", "yellow"};
    appleRecord.palette02 = {"white", "brown"};
    // push_back stores a copy, so a change of palette would never show in appleRecord. The entry
    // is looked up again for the check.
    GameManager::listItem.push_back(appleRecord);
    ItemEntity* appleItem = GameManager::getItemEntity("apple");
    ASSERT_NE(appleItem, nullptr);
    GameObject& apple = drawn("apple", 0);
    GameObject& knife = drawn("knife", 1);
    // Stands the camera off to the side, by the same -1.5 in x that the knife hand mode moves it,
    // so that its return to the initial position can be seen.
    mc->frameCamera->transform().setPosition({-1.5f, -30, -10});
    fire("girlWorld01_appleCut");
    EXPECT_TRUE(resumed()) << "immediate";
    EXPECT_EQ(girlState(), "Wait");
    EXPECT_EQ(mc->frameCamera->transform().position(), GameDefine::frameCameraInitPosition);
    EXPECT_TRUE(day01->apple_girl->activeSelf());
    EXPECT_FALSE(apple.activeSelf());
    EXPECT_FALSE(knife.activeSelf());
    EXPECT_EQ(appleItem->mainPallete, appleItem->palette02);
    EXPECT_FALSE(day01->HitknifeHand->activeSelf());
    EXPECT_FALSE(day01->HitknifeHandFar->activeSelf());
    EXPECT_TRUE(day01->HitGirlHand->activeSelf());
}

TEST_F(Day01WorldHandlersTest, TheRestBreakKnocksThePlayerDownWithoutHoldingTheStory) {
    const float startY = mc->camera->transform().position().y;
    fire("girlWorld01_restBreak");
    EXPECT_TRUE(resumed()) << "the next cut starts while the camera still falls";
    // Up 4 and down 8 leaves the camera 4 below its start. The check asks for more than 3.5, which
    // leaves 0.5 for the shake.
    driver.advance(1.45);  // up by 4, a turn and a shake, then down by 8
    EXPECT_LT(mc->camera->transform().position().y, startY - 3.5f) << "knocked to the floor (a hop of the shake aside)";
    driver.advance(3);
    EXPECT_NEAR(mc->camera->transform().position().y, GameDefine::cameraInitPosition.y, 1e-3) << "and up again";
}

TEST_F(Day01WorldHandlersTest, TheDoorInThePictureShutsAsTheViewPullsBack) {
    // The leaf stands edge-on in its open doorway; a quarter turn later it faces the room.
    const glm::quat shut = day01->door->transform().localRotation() * eulerToQuat({0, 90, 0});
    const float frameZ = mc->frameCamera->transform().position().z;
    fire("girlWorld01_closeDoor");
    driver.advance(0.95);
    EXPECT_FALSE(resumed());
    driver.advance(0.1);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped; a value near 1 means the two rotations agree.
    EXPECT_GT(std::abs(glm::dot(day01->door->transform().localRotation(), shut)), 0.9999f);
    EXPECT_NEAR(mc->frameCamera->transform().position().z, frameZ - 4, 1e-3);
    EXPECT_TRUE(resumed());
}

}  // namespace
}  // namespace corvane
