// The double-tap guard, the scene fader and the single-instance lookup on the fixed clock.
#include <gtest/gtest.h>

#include "engine/core/FixedStepDriver.hpp"
#include "engine/log/Log.hpp"
#include "engine/overlay/ScreenOverlay.hpp"
#include "game/util/BaseController.hpp"
#include "game/util/CountTimer.hpp"
#include "game/util/FadeManager.hpp"

namespace corvane {
namespace {

// The tap guard, the timer and the scene fader are measured against fixed steps of time, and the
// fader's single-instance lookup is checked with one, two and no faders. Asking the guard about a
// tap also starts it, so the order of those calls matters. The fade tests begin in scene A, with
// the fader on an object kept across loads, and go to scene B through it. Each test builds its own
// objects, so no guard or fader carries over.
TEST(BaseControllerTest, DoubleTapGuardTimings) {
    struct Case {
        float guard;
        double secondTapAfter;
        bool secondHandled;
    };
    // Each guard length is tried on both sides of its end: 0.5 s blocks a tap after 0.2 s and lets
    // one through after 0.6 s.
    const Case cases[] = {{0.5f, 0.2, false}, {0.5f, 0.6, true}, {1.0f, 0.9, false}, {1.0f, 1.1, true}};
    for (const Case& c : cases) {
        // A new world for each row keeps the guard of one row from blocking the first tap of the
        // next.
        World world;
        FixedStepDriver driver(world);
        auto* controller = world.createObject("Controller")->addComponent<_BaseController>();
        EXPECT_FALSE(controller->isDoubleTapped(c.guard)) << "the first tap is handled";
        driver.advance(c.secondTapAfter);
        // The call returns true for a tap to ignore, hence the negation.
        EXPECT_EQ(!controller->isDoubleTapped(c.guard), c.secondHandled)
            << "guard " << c.guard << ", second tap after " << c.secondTapAfter;
    }
}

TEST(BaseControllerTest, UnlockClearsTheGuardAtOnce) {
    World world;
    FixedStepDriver driver(world);
    auto* controller = world.createObject("Controller")->addComponent<_BaseController>();
    // No time passes in this test, so only the unlock can end the five-second guard.
    controller->isDoubleTapped(5);
    controller->unLockTapped();
    EXPECT_FALSE(controller->isDoubleTapped(5));
}

TEST(CountTimerTest, TimesOutExactlyAtItsPeriod) {
    CountTimer timer(0.1f);
    timer.update(0.05f);
    EXPECT_FALSE(timer.isTimeout());
    // Two steps of 0.05 add up to the period itself: reaching it counts, not only passing it.
    timer.update(0.05f);
    EXPECT_TRUE(timer.isTimeout());
    timer.reset();
    EXPECT_FALSE(timer.isTimeout());
}

class FadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.registerScene("A", [](World& w, Scene& s) {
            w.createObjectIn(s, "InA");
            return true;
        });
        world.registerScene("B", [](World& w, Scene& s) {
            w.createObjectIn(s, "InB");
            return true;
        });
        ASSERT_TRUE(world.loadSceneNow("A"));
        GameObject* manager = world.createObject("Manager");
        // Scene A is unloaded in the middle of a transition; the fader must outlive it to fade
        // back in.
        world.keepAcrossLoads(manager);
        fader = manager->addComponent<FadeManager>();
    }
    World world;
    FixedStepDriver driver{world};
    FadeManager* fader = nullptr;
};

// Readings fall at 0.5, 1.05, 1.55 and 2.1 s: halfway dark, just after the swap, halfway back and
// finished. The third has a wider tolerance because the clock is then slightly past the middle of
// the way back.
TEST_F(FadeTest, TransitionTakesAboutTwiceItsIntervalAndSwapsTheSceneInTheMiddle) {
    fader->LoadScene("B", 1.0f);
    EXPECT_TRUE(fader->isFading);
    driver.advance(0.5);
    EXPECT_NEAR(fader->fadeAlpha, 0.5, 0.02);
    EXPECT_TRUE(world.isSceneLoaded("A"));
    EXPECT_TRUE(world.subsystem<ScreenOverlay>().visible());
    driver.advance(0.55);
    EXPECT_TRUE(world.isSceneLoaded("B"));
    EXPECT_FALSE(world.isSceneLoaded("A"));
    EXPECT_GT(fader->fadeAlpha, 0.9);
    driver.advance(0.5);
    EXPECT_NEAR(fader->fadeAlpha, 0.5, 0.07);
    EXPECT_TRUE(fader->isFading);
    driver.advance(0.55);
    EXPECT_FALSE(fader->isFading);
    EXPECT_FALSE(world.subsystem<ScreenOverlay>().visible());
    EXPECT_EQ(FadeManager::Instance(), fader) << "the fader survives the load";
}

TEST_F(FadeTest, ZeroIntervalChangesSceneOnTheNextFrameWithNothingVisible) {
    fader->LoadScene("B", 0);
    driver.frames(1);
    // The overlay may be switched on for a frame, as long as its alpha is zero.
    EXPECT_FALSE(world.subsystem<ScreenOverlay>().visible() && world.subsystem<ScreenOverlay>().alpha() > 0);
    driver.frames(1);
    EXPECT_TRUE(world.isSceneLoaded("B"));
    driver.frames(2);
    EXPECT_FALSE(fader->isFading);
}

// A fade of 0.5 s each way fits into the 1.2 s only if it runs on unscaled time.
TEST_F(FadeTest, TimeScaleZeroDoesNotFreezeTheFade) {
    world.setTimeScale(0);
    fader->LoadScene("B", 0.5f);
    driver.advance(1.2);
    EXPECT_TRUE(world.isSceneLoaded("B"));
    EXPECT_FALSE(fader->isFading);
}

TEST_F(FadeTest, ASecondFaderRemovesItsOwnObject) {
    GameObject* copyHolder = world.createObject("SceneCopy");
    copyHolder->addComponent<FadeManager>();
    // The reference turns empty when its object is destroyed, so it can be tested after the frame,
    // when the raw pointer may no longer be used.
    Ref<GameObject> copy(copyHolder);
    driver.frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(FadeManager::Instance(), fader);
}

TEST(SingletonTest, MissingInstanceLogsTypeNameAndReturnsNone) {
    World world;
    // The capture must exist before the lookup, or the error would be logged without it.
    LogCapture log;
    EXPECT_EQ(FadeManager::Instance(), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "FadeManageris nothing"));
}

}  // namespace
}  // namespace corvane
