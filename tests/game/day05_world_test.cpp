// The day-5 walk on a small fixture: the modes that switch its scenes and girls, the six-second
// rest clock on the fixed clock, and the mist bands over the river fading one after another.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FixedStepDriver.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Sequence.hpp"
#include "game/events/GirlWorldDay05_Walk.hpp"

namespace corvane {
namespace {

// Builds the walk world by hand from bare named objects and checks its modes, its rest clock and
// its river mist without any shipped template. Two kinds of time are used: the mist fades run on
// the driver alone, while the rest clock needs watch, which calls updateMainThread after every
// frame. The root stays inactive until all references are filled in, and the frame that ends SetUp
// lets the world start before a test touches it.
class Day05WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver = std::make_unique<FixedStepDriver>(world);
        GameObject* root = world.createObject("GirlWorld05_walk");
        root->setActive(false);
        w = root->addComponent<GirlWorldDay05_Walk>();
        // Makes a named object under the given parent, or under the root when none is given. The
        // names matter, since the mode test compares against them.
        auto part = [&](const char* name, GameObject* parent = nullptr) {
            return Ref<GameObject>(world.createObject(name, parent ? parent : root));
        };
        auto girl = [&](const char* name) { return Ref<Girl>(part(name)->addComponent<Girl>()); };
        w->mist01 = part("mist01");
        w->mist02 = part("mist02");
        w->sceneChair = part("sceneChair");
        w->sceneAngel = part("sceneAngel");
        w->sceneRiver = part("sceneRiver");
        w->girlStart = girl("girlStart");
        w->girlChair = girl("girlChair");
        w->girlWalk = girl("girlWalk");
        w->kasa = part("kasa");
        w->mistOver = part("mistOver");
        w->chair = part("chair");
        w->mistRivers = part("mistRivers");
        // The bands are kept in the order they are created as children, which is the order the
        // fading test expects. The temporary string lives until the end of the whole expression,
        // so c_str() stays valid during the call.
        for (int i = 0; i < 3; ++i)
            bands.push_back(
                part(("band" + std::to_string(i)).c_str(), w->mistRivers.get())->addComponent<SpriteRenderer>());
        w->GirlRiverFrontBridge = part("GirlRiverFrontBridge");
        w->GirlRiverBackBridge = part("GirlRiverBackBridge");
        w->GirlRiverFar = part("GirlRiverFar");
        root->setActive(true);
        driver->frames(1);
    }
    // Frames of watching: the main scene drives the world only while the player watches.
    void watch(double seconds) {
        // The frame comes first and the world's update second, so each update counts the frame
        // just run.
        for (int i = 0; i < driver->framesFor(seconds); ++i) {
            driver->frames(1);
            w->updateMainThread();
        }
    }

    World world;
    std::unique_ptr<FixedStepDriver> driver;
    GirlWorldDay05_Walk* w = nullptr;
    std::vector<SpriteRenderer*> bands;
};

TEST_F(Day05WorldTest, StartHidesTheGirlsOfTheCrossing) {
    EXPECT_FALSE(w->GirlRiverFrontBridge->activeSelf());
    EXPECT_FALSE(w->GirlRiverBackBridge->activeSelf());
    EXPECT_FALSE(w->GirlRiverFar->activeSelf());
    EXPECT_FALSE(w->restFlag) << "the rest clock waits for a rest";
}

TEST_F(Day05WorldTest, EachModeShowsItsSceneAndPointsGirlAtItsGirl) {
    struct Case {
        const char* mode;
        // Lambdas without captures convert to plain function pointers, so every row can carry its
        // own mode call.
        void (*apply)(GirlWorldDay05_Walk&);
        const char* scene;
        const char* girl;
        bool kasa;
        bool mistOver;
    };
    // The first three rows share scene and girl and differ only in kasa and mistOver, so those two
    // flags are what tells the modes apart.
    const Case cases[] = {
        {"start", [](GirlWorldDay05_Walk& walk) { walk.modeStart(); }, "sceneChair", "girlStart", true, false},
        {"umb", [](GirlWorldDay05_Walk& walk) { walk.modeUmb(); }, "sceneChair", "girlStart", false, false},
        {"mist", [](GirlWorldDay05_Walk& walk) { walk.modeMist(); }, "sceneChair", "girlStart", false, true},
        {"angel", [](GirlWorldDay05_Walk& walk) { walk.modeAngel(); }, "sceneAngel", "girlChair", true, false},
        {"river", [](GirlWorldDay05_Walk& walk) { walk.modeRiver(); }, "sceneRiver", "girlWalk", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Both are switched on before each mode, so a row expecting false proves that the mode
        // hides the object itself and does not inherit the state left by the row before.
        w->kasa->setActive(true);
        w->mistOver->setActive(true);
        c.apply(*w);
        // Compares all three scenes with the expected name, so showing the right one is not
        // enough: the other two must be off.
        for (const Ref<GameObject>* scene : {&w->sceneChair, &w->sceneAngel, &w->sceneRiver})
            EXPECT_EQ((*scene)->activeSelf(), (*scene)->name() == c.scene) << (*scene)->name();
        ASSERT_NE(w->girl.get(), nullptr);
        EXPECT_EQ(w->girl->gameObject().name(), c.girl);
        EXPECT_EQ(w->kasa->activeSelf(), c.kasa);
        EXPECT_EQ(w->mistOver->activeSelf(), c.mistOver);
    }
}

TEST_F(Day05WorldTest, SixSecondsOfRestEndTheTurn) {
    w->setRestFlag(true);
    watch(5.9);
    EXPECT_FALSE(w->isGirlForceTurn());
    // Brings the total to 6.05 s, just past the limit, where 5.9 s was just short of it. The world
    // drops the rest flag by itself when the turn ends.
    watch(0.15);
    EXPECT_TRUE(w->isGirlForceTurn());
    EXPECT_FALSE(w->restFlag);
}

TEST_F(Day05WorldTest, ARestEndedEarlierLeavesTheClockWhereItStopped) {
    w->setRestFlag(true);
    watch(4);
    w->setRestFlag(false);
    // Watching goes on with the flag down, far longer than a full rest, and must add nothing to
    // the count.
    watch(10);
    EXPECT_FALSE(w->isGirlForceTurn());
    // The tolerance is a little more than one frame at 60 frames a second, about 0.017 s.
    EXPECT_NEAR(w->ctChairRest.cnt, 4, 0.02) << "stopped, not set back";

    w->setRestFlag(true);
    // Counts on from 4 s: 4 + 1.9 = 5.9 is still short of six, and the next 0.15 s reaches 6.05.
    watch(1.9);
    EXPECT_FALSE(w->isGirlForceTurn());
    watch(0.15);
    EXPECT_TRUE(w->isGirlForceTurn()) << "the second rest has only what the first left";
}

TEST_F(Day05WorldTest, ASecondFullRestEndsAtItsFirstWatchingFrame) {
    w->setRestFlag(true);
    watch(6.1);
    // Cleared by hand, so the true read at the end comes from the second rest. The count itself is
    // not set back, so it already stands at the limit and a single watched frame is enough.
    w->setGirlForceTurn(false);
    w->setRestFlag(true);
    watch(1.0 / 60);
    EXPECT_TRUE(w->isGirlForceTurn());
}

TEST_F(Day05WorldTest, TheRiverMistThickensBandByBand) {
    w->modeRiver();
    EXPECT_TRUE(w->mistRivers->activeSelf());
    // The mode leaves the bands active but fully transparent; the fades change the alpha from
    // there.
    for (const SpriteRenderer* band : bands) EXPECT_EQ(band->color(), (Color{1, 1, 1, 0}));
    SequenceRef seq = Sequence::create(&world);
    w->showMistRiver(*seq);
    // Three bands in 0.75 s means 0.25 s each, one after another. The length is known before the
    // sequence has played at all.
    EXPECT_DOUBLE_EQ(seq->duration(), 0.75);
    // At 0.26 s the first band has finished, the second is only 0.01 s into its fade and the third
    // has not begun, so its alpha is still exactly 0. The further 0.5 s ends at 0.76, just past
    // the whole sequence.
    driver->advance(0.26);
    EXPECT_NEAR(bands[0]->color().a, 1, 1e-4);
    EXPECT_LT(bands[1]->color().a, 0.2f);
    EXPECT_EQ(bands[2]->color().a, 0);
    driver->advance(0.5);
    for (const SpriteRenderer* band : bands) EXPECT_NEAR(band->color().a, 1, 1e-4);
}

}  // namespace
}  // namespace corvane
