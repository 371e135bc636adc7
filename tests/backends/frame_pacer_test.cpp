// The frame cap on an injected clock: where swaps return at once the loop keeps to the cap itself,
// where they block for the display it leaves the pacing to them, and sleeps that wake a little
// late or early never add up to more frames than the cap.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "backends/sdl/app/FramePacer.hpp"

namespace corvane::test {
namespace {

struct LoopRun {
    int frames = 0;
    double wallSeconds = 0;
};

// A frame loop on a simulated clock: each frame waits as the pacer says (rounded up to whole
// milliseconds, as the real sleep is), works for `workSeconds`, then swaps for `swapSeconds`.
LoopRun loop(sdl::FramePacer& pacer, double seconds, double workSeconds, double swapSeconds, bool ambient = false) {
    LoopRun run;
    double now = 0;
    while (now < seconds) {
        now += std::ceil(pacer.waitBefore(now, ambient) * 1000) / 1000;
        pacer.frameStarted(now, ambient);
        now += workSeconds + swapSeconds;
        pacer.swapTook(swapSeconds);
        ++run.frames;
    }
    run.wallSeconds = now;
    return run;
}

TEST(FramePacer, KeepsToTheCapOnlyWhereSwapsDoNotWait) {
    struct Case {
        const char* what;
        double cap, work, swap;
        int minFrames, maxFrames;  // in two seconds
        bool swapsWait;
    };
    const std::vector<Case> cases = {
        {"swaps return at once: the loop keeps to 60", 60, 0.002, 0.00005, 118, 121, false},
        {"a cap of 30", 30, 0.002, 0.00005, 59, 61, false},
        {"swaps block for the display: no wait of its own", 60, 0.002, 0.0147, 112, 121, true},
        {"frames slower than the cap: no wait at all", 60, 0.030, 0.00005, 60, 67, false},
        {"no cap", 0, 0.001, 0.00005, 1900, 2000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdl::FramePacer pacer(c.cap);
        LoopRun run = loop(pacer, 2.0, c.work, c.swap);
        EXPECT_GE(run.frames, c.minFrames);
        EXPECT_LE(run.frames, c.maxFrames);
        EXPECT_EQ(pacer.swapsWait(), c.swapsWait);
    }
}

TEST(FramePacer, AmbientFramesKeepToTheirLowerCapAlsoWhereSwapsWait) {
    struct Case {
        const char* what;
        double cap, ambientCap, swap;
        int minFrames, maxFrames;  // in two seconds
    };
    const std::vector<Case> cases = {
        {"swaps return at once", 60, 30, 0.00005, 59, 61},
        {"swaps block for a 60 Hz display", 60, 30, 0.0147, 56, 61},
        {"no ambient cap: the cap", 60, 0, 0.00005, 118, 121},
        {"an ambient cap above the cap: the cap", 60, 120, 0.00005, 118, 121},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdl::FramePacer pacer(c.cap);
        pacer.setAmbientCap(c.ambientCap);
        LoopRun run = loop(pacer, 2.0, 0.002, c.swap, true);
        EXPECT_GE(run.frames, c.minFrames);
        EXPECT_LE(run.frames, c.maxFrames);
    }
    sdl::FramePacer pacer(60);
    pacer.setAmbientCap(30);
    EXPECT_GE(loop(pacer, 2.0, 0.002, 0.00005).frames, 118) << "frames that are not ambient keep to the cap";
}

TEST(FramePacer, AfterAStallTheNextFrameWaitsAWholePeriodRatherThanRushing) {
    sdl::FramePacer pacer(60);
    pacer.frameStarted(0);
    pacer.swapTook(0);
    pacer.frameStarted(0.5);  // half a second late
    EXPECT_NEAR(pacer.waitBefore(0.502), 1.0 / 60 - 0.002, 1e-9);
}

TEST(FramePacer, OneSwapThatHappensToBlockDoesNotHandThePacingToTheDisplay) {
    sdl::FramePacer pacer(60);
    for (int i = 0; i < 10; ++i) pacer.swapTook(0.0001);
    pacer.swapTook(0.012);
    EXPECT_FALSE(pacer.swapsWait());
    for (int i = 0; i < 10; ++i) pacer.swapTook(0.012);
    EXPECT_TRUE(pacer.swapsWait());
}

}  // namespace
}  // namespace corvane::test
