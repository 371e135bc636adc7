// Day-4 handlers played through event cuts on the fixed clock: the stage change and its hourglass,
// the shake of a stage item, the player burning, thunder, and the private scene that will not be
// hurried. Each world is built small under the scene's world container and loaded as a set-up does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/GameManager.hpp"
#include "game/events/GirlWorldDay04.hpp"
#include "game/events/GirlWorldDay04_Bed.hpp"
#include "game/items/ItemPicture.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

// Plays day-4 events in the main scene with worlds and effects built by hand. A test makes the
// parts a handler looks for, fires the event and steps the clock to moments counted from the
// firing. The marker text "Resumed" tells when the story goes on.
class Day04HandlersTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        startPastOpening();
        // The stage world draws its stage and hidden item at random, so a fixed seed makes each
        // run draw the same ones.
        Random::seed(11);
    }
    // The drawing state and the random generator are shared by the whole program. Both are put
    // back so the next test does not inherit them, and then the base takes down the scene.
    void TearDown() override {
        GameManager::drawingState = GameManager::DrawingState::Not;
        Random::seed(Random::DEFAULT_SEED);
        MainSceneTest::TearDown();
    }
    void fire(const std::string& id) { mc->playCut({autoCut("event", id), makeCut("player_text", "Resumed")}, ""); }
    bool resumed() const { return panelText() == "Resumed"; }

    // A world `id` of class W under the container, with a girl, loaded and started.
    template <class W>
    W& loadWorld(const char* id, const std::function<void(W&, GameObject&)>& build = {}) {
        // The root is made inactive so the world does not start while it is half built. The girl
        // and the parts added by `build` must be in place before loadGirlWorld() and the frame
        // after it bring the world to life.
        GameObject* root = world.createObject(id, mc->girlWorldManager.get());
        root->setActive(false);
        W* w = root->addComponent<W>();
        w->girl = world.createObject("Girl", root)->addComponent<Girl>();
        if (build) build(*w, *root);
        mc->loadGirlWorld(id);
        driver.frames(1);
        return *w;
    }
    // A hidden child of the effect group with `n` hidden children, each with an image.
    std::vector<GameObject*> effect(const char* name, int n) {
        // Handlers look for effects by name in this group, so `name` must be the one the handler
        // uses. The parts belong to the world; the returned pointers are just for looking at them.
        GameObject* group = world.createObject(name, mc->EffectObject.get());
        group->setActive(false);
        std::vector<GameObject*> made;
        for (int i = 0; i < n; ++i) {
            GameObject* part = world.createObject(name + std::to_string(i), group);
            part->addComponent<Image>();
            part->setActive(false);
            made.push_back(part);
        }
        return made;
    }
    // One digit for each part, in the order they were made: "010" means that just the second of
    // three is on.
    static std::string shown(const std::vector<GameObject*>& parts) {
        std::string s;
        for (const GameObject* p : parts) s += p->activeSelf() ? '1' : '0';
        return s;
    }
    void until(double t) {
        driver.advance(t - elapsed);
        elapsed = t;
    }
    // Counts from the last firing and is set by hand where a test fires more than once or lets a
    // frame pass outside until().
    double elapsed = 0;
};

TEST_F(Day04HandlersTest, AStageChangeJudgesTheHiddenItemAndTheGlassRunsOnThroughAReaction) {
    auto& w = loadWorld<GirlWorldDay04>("GirlWorld04", [this](GirlWorldDay04& stage, GameObject& root) {
        GameObject* s = world.createObject("Stage01", &root);
        for (const std::string& item : stage.items) world.createObject(item, s)->addComponent<ItemPicture>();
        stage.stages.emplace_back(s);
    });
    // The battle has to exist before the event fires, since the change writes the hidden item into
    // the current picture info.
    ScenarioDirector::startPicutureBattle();
    fire("girlWorld04_changeStage");
    EXPECT_TRUE(resumed()) << "the change holds no story";
    // After a change oldItemIndex points to the item just drawn, which is the one the stage hides.
    const std::string hidden = w.items[w.oldItemIndex];
    EXPECT_EQ(ScenarioDirector::currentPictureInfo->state, hidden);
    EXPECT_EQ(GameManager::initPictureStateTmp, hidden) << "the next battle starts on it too";
    EXPECT_TRUE(w.timecount);
    // Set by hand to stand for a running reaction. The glass loses one step every 2 s, so 4.05 s
    // takes it from 10 to 8 if it goes on.
    GameManager::drawingState = GameManager::DrawingState::Reaction;
    until(4.05);
    EXPECT_EQ(w.time, 8) << "a reaction does not stop the glass";
    // Ten steps of 2 s empty the glass at 20 s. The end of the turn then replaces the hidden item
    // in the state with "timeout".
    until(20.1);
    w.drawEnd();
    EXPECT_EQ(ScenarioDirector::currentPictureInfo->state, "timeout");
}

TEST_F(Day04HandlersTest, VanitasShakeHoldsTheStoryOnlyForAnItemTheStageHolds) {
    struct Case {
        const char* drawn;
        bool holds;
    };
    // The fixture's stage holds a skull and nothing else: the skull can be shaken, the apple is
    // drawn but not on the stage, and the last case has no item at all. Without something to
    // shake, the story must go on at once.
    for (const Case c : {Case{"skull", true}, Case{"apple", false}, Case{nullptr, false}}) {
        SCOPED_TRACE(c.drawn ? c.drawn : "nothing drawn");
        elapsed = 0;
        // A world can be loaded once per main scene, so each case gets a world under its own id.
        const std::string id = std::string("GirlWorld04_") + (c.drawn ? c.drawn : "none");
        auto& w = loadWorld<GirlWorldDay04>(id.c_str(), [this](GirlWorldDay04& stage, GameObject& root) {
            GameObject* s = world.createObject("Stage01", &root);
            world.createObject("skull", s)->addComponent<ItemPicture>();
            stage.stages.emplace_back(s);
        });
        // Makes Stage01 the current stage with no item hidden, as the handler looks for the drawn
        // item on the current stage.
        w.changeStage("Stage01", "");
        ItemEntity item;
        item.id = c.drawn ? c.drawn : "";
        // The draw info keeps a plain pointer to the local item. It is set back to null at the end
        // of the pass, before the item goes out of scope.
        mc->getCurrentDrawInfo().itemEntity = c.drawn ? &item : nullptr;
        fire("girlWorld04_vanitasShake");
        EXPECT_EQ(resumed(), !c.holds);
        until(0.5);
        // Halfway through the one-second shake the item must be off its resting height of 0.
        if (c.holds) {
            EXPECT_GT(w.getCurrentStageItemObject("skull")->transform().localPosition().y, 0.05f);
        }
        until(1.05);
        EXPECT_TRUE(resumed());
        mc->getCurrentDrawInfo().itemEntity = nullptr;
    }
}

// Three things overlap here. The story resumes after 1 s, the flames run from 1.5 s and are gone
// by 2.5 s, and the panes redden until about 6 s, long after the handler has let the story go.
TEST_F(Day04HandlersTest, BedPlayerFireResumesAfterASecondWhileTheFireScreenGoesOn) {
    const std::vector<GameObject*> screen = effect("FireScreen", 2);
    const std::vector<GameObject*> flames = effect("FireEffect", 3);
    auto& w = loadWorld<GirlWorldDay04_Bed>("GirlWorld04_bed", [this](GirlWorldDay04_Bed& bed, GameObject& root) {
        bed.fire = world.createObject("Fire", &root);
    });
    fire("girlWorld04_bedPlayerFire");
    EXPECT_EQ(shown(screen), "11") << "every pane is laid at once, unseen";
    const Image& first = *screen[0]->getComponent<Image>();
    const Image& second = *screen[1]->getComponent<Image>();
    // The pane is red from the start and merely clear, so the fade has to change nothing but the
    // alpha.
    EXPECT_FLOAT_EQ(first.color().a, 0);
    EXPECT_FLOAT_EQ(first.color().r, 1);
    until(0.95);
    EXPECT_FALSE(resumed());
    until(1.05);
    EXPECT_TRUE(resumed());
    // By the time the story goes on, the fire object has been moved to 5 units below its starting
    // height of 0.
    EXPECT_NEAR(w.fire->transform().localPosition().y, -5, 1e-3);
    EXPECT_EQ(shown(flames), "000");
    until(1.55);
    EXPECT_EQ(shown(flames), "100") << "the flames start after 1.5 s";
    EXPECT_NEAR(first.color().a, 0.5f, 1e-3) << "half red, after the story went on";
    // 0.1 s after the last look the second flame has taken the place of the first: the flames
    // follow each other and do not add up.
    until(1.65);
    EXPECT_EQ(shown(flames), "010");
    until(2.5);
    EXPECT_EQ(shown(flames), "000");
    EXPECT_GT(first.color().a, 0.6f) << "reddening on";
    EXPECT_FLOAT_EQ(second.color().a, 0) << "one pane after another";
    until(3.05);
    EXPECT_NEAR(first.color().a, 1, 1e-3);
    until(6.05);
    EXPECT_NEAR(second.color().a, 1, 1e-3);
}

TEST_F(Day04HandlersTest, ThunderBreakFlashesThreeStrikesAThirdOfASecondApartThenBursts) {
    const std::vector<GameObject*> strikes = effect("ThunderEffect", 3);
    const std::vector<GameObject*> bursts = effect("ThunderBurst", 2);
    // An effect can be left on by an earlier run. The handler must hide all strikes before the
    // first flash, or the third would show beside the first.
    strikes[2]->setActive(true);  // left showing from before
    fire("girlWorld04_thunderBreak");
    EXPECT_EQ(shown(strikes), "000");
    // This frame is not added to `elapsed`, so the moments below lie one frame, 1/60 s, later than
    // they read. That puts 0.65 just past two thirds of a second, when the third strike is due.
    driver.frames(1);
    // Pairs of a moment and the strikes seen then. The picture goes dark between two strikes, so
    // each flash is caught once lit and once gone.
    const std::pair<double, const char*> seen[] = {
        {0.1, "100"}, {0.25, "000"}, {0.35, "010"}, {0.55, "000"}, {0.65, "001"}, {0.85, "000"},
    };
    for (const auto& [t, pattern] : seen) {
        until(t);
        EXPECT_EQ(shown(strikes), pattern) << "at " << t << " s";
    }
    EXPECT_EQ(shown(bursts), "00");
    until(1.45);
    EXPECT_EQ(shown(bursts), "10") << "the burst after the strikes and half a second";
    // Unlike the strikes, the first burst stays on when the second joins it.
    until(2.75);
    EXPECT_EQ(shown(bursts), "11");
    EXPECT_FALSE(resumed());
    until(4.1);
    EXPECT_TRUE(resumed());
}

TEST_F(Day04HandlersTest, PrivateIgnoresTapsForItsWholeRetreatAndTheFirstTapAfterGoesOn) {
    loadWorld<GirlWorld>("GirlWorld04_box");
    mc->playCut({autoCut("event", "girlWorld04_private"), makeCut("player_text", "Resumed")}, "");
    // Taps near the start, in the middle and close to the end of the wait, which is over by 21.4
    // s. If one of them were kept for later, the check before the last tap would fail.
    for (const double t : {1.0, 10.0, 21.2}) {
        until(t);
        tapStory();
        // The tap itself lets one frame pass. Adding it here keeps the next until() from going a
        // frame too far.
        elapsed += 1.0 / 60;
        EXPECT_FALSE(resumed()) << "a tap at " << t << " s";
    }
    until(21.4);
    EXPECT_FALSE(resumed()) << "it never resumes by itself";
    EXPECT_NEAR(mc->camera->transform().position().z, -100, 1e-3);
    tapStory();
    EXPECT_TRUE(resumed());
}

}  // namespace
}  // namespace corvane
