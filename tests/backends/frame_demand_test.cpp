// The app sleeps between inputs only while the world has nothing to animate: running sequences,
// routines, reveals and particles keep frames coming, endless loops that only keep the screen
// alive ask for them at a lower rate, and an idle world lets it wait.
#include <gtest/gtest.h>

#include "backend_test_support.hpp"
#include "engine/core/FrameDemand.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextReveal.hpp"

namespace corvane::test {
namespace {

class Waiter : public Component {
public:
    void begin(double s) {
        startRoutine([](double wait) -> Routine { co_await seconds(wait); }(s));
    }
};

// Steps `app` on the fixed clock until the world stops asking for frames; the frames it took.
int framesUntilIdle(sdl::SdlApp& app, int limit = 600) {
    for (int n = 0; n < limit; ++n) {
        if (!app.worldNeedsFrames()) return n;
        app.stepFrame(1.0 / 60);
    }
    return limit;
}

TEST(FrameDemand, AnimationsKeepFramesComingUntilTheyEnd) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr);
    struct Case {
        const char* what;
        std::function<void(World&)> start;
        int minFrames, maxFrames;  // on the 1/60 s clock
    };
    const std::vector<Case> cases = {
        {"nothing", [](World&) {}, 0, 0},
        {"a one-second sequence", [](World& w) { Sequence::create(&w)->appendInterval(1.0); }, 59, 62},
        {"a routine waiting half a second", [](World& w) { w.createObject("W")->addComponent<Waiter>()->begin(0.5); },
         29, 32},
        {"a two-second text reveal",
         [](World& w) {
             GameObject* o = w.createObject("T");
             o->addComponent<Text>()->text = "Hello";
             auto* r = o->addComponent<TextReveal>();
             r->duration = 2;
             r->play();
         },
         119, 122},
        {"a frame asked for once", [](World& w) { w.subsystem<FrameDemand>().requestFrame(); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        app->attach(world);
        c.start(world);
        int frames = framesUntilIdle(*app);
        app->detach();
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
    }
}

TEST(FrameDemand, AnEndlessLoopThatOnlyKeepsTheScreenAliveAsksForAmbientFramesAlone) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr);
    World world;
    app->attach(world);
    auto pulse = Sequence::create(&world);
    pulse->appendInterval(0.5).setLoops(-1).setAmbient();
    EXPECT_FALSE(app->worldNeedsFrames());
    EXPECT_TRUE(app->worldNeedsAmbientFrames());

    auto fade = Sequence::create(&world);
    fade->appendInterval(0.2);
    EXPECT_TRUE(app->worldNeedsFrames()) << "another animation runs at the full rate";
    for (int i = 0; i < 20; ++i) app->stepFrame(1.0 / 60);
    EXPECT_FALSE(app->worldNeedsFrames()) << "and ends";

    pulse->kill();
    app->stepFrame(1.0 / 60);
    EXPECT_FALSE(app->worldNeedsAmbientFrames());
    app->detach();
}

TEST(FrameDemand, AnIdleWorldIsNotDrawnAgainButItsKeptFrameIsShownAgain) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr);
    World world;
    app->attach(world);
    app->stepFrame(1.0 / 60);
    app->setIdleTiming(0, 1e9);  // no sleep, never shown again
    long drawn = app->framesDrawn(), shown = app->framesPresented();
    for (int i = 0; i < 5; ++i) app->runFrame();
    EXPECT_EQ(app->framesDrawn(), drawn) << "nothing changed, nothing drawn";
    EXPECT_EQ(app->framesPresented(), shown);

    app->setIdleTiming(0, 0);  // shown again at every wake
    app->runFrame();
    EXPECT_EQ(app->framesDrawn(), drawn);
    EXPECT_EQ(app->framesPresented(), shown + 1) << "the kept frame, not a new one";

    Sequence::create(&world)->appendInterval(1.0);
    app->runFrame();
    EXPECT_EQ(app->framesDrawn(), drawn + 1) << "an animation draws again";
    app->setIdleTiming(0.5, 5);
    app->detach();
}

}  // namespace
}  // namespace corvane::test
