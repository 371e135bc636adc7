// Sequence timing on the fixed clock: step order, start capture, relative sequences, end-of-sequence
// callbacks, kill and complete, loops, destroyed targets, and the patterns the game builds on
// (a message balloon, a timed reveal, the story-holding event sequence).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/TweenRunner.hpp"
#include "engine/tween/Tweens.hpp"

namespace corvane {
namespace {

// Gives the tests one clock and one journal. Steps write their name and frame number into it, so a
// single comparison of string lists checks which steps ran, in which order and when.
class TweenSequence : public ::testing::Test {
public:
    // Frames since the sequence under test was created.
    int frame() const { return static_cast<int>(world.time().frameCount - born); }
    // A callback step that notes "name@frame".
    std::function<void()> note(std::string name) {
        return [this, name] { journal.push_back(name + "@" + std::to_string(frame())); };
    }
    // A tween of `seconds` that notes "name@frame" when its step starts.
    TweenPtr marker(std::string name, double seconds) {
        // A value tween asks for its start value when its step begins, so the getter doubles as a
        // start hook. The setter ignores the value, and the empty owner means no object's death
        // can stop the tween.
        return tween::value(
            {},
            [this, name] {
                journal.push_back(name + "@" + std::to_string(frame()));
                return 0.f;
            },
            [](float) {}, 1, seconds);
    }
    // The frame number is noted before the sequence exists, so the first frame it advances in
    // counts as 1. Clearing the journal lets one test run several sequences in turn.
    SequenceRef fresh() {
        born = world.time().frameCount;
        journal.clear();
        return Sequence::create(&world);
    }

    // Declared before the driver and the box, which are both built from it.
    World world;
    FixedStepDriver driver{world};
    std::uint64_t born = 0;
    std::vector<std::string> journal;
    GameObject* box = world.createObject("Box");
};

using Strings = std::vector<std::string>;

// A step due at time T starts in the frame whose end first reaches T: 0.25 s is frame 15 and 0.5 s
// frame 30. Steps due at time 0 start in frame 1, the first that advances the sequence.
TEST_F(TweenSequence, StepsStartInAppendJoinInsertAndIntervalOrder) {
    struct Case {
        std::string name;
        std::function<void(TweenSequence&, Sequence&)> build;
        double duration;
        Strings expected;  // step starts, by frame (1/60 s) since creation
    };
    const std::vector<Case> cases = {
        {"append waits for the previous step",
         [](TweenSequence& f, Sequence& s) {
             s.append(f.marker("a", 0.5)).append(f.marker("b", 0.5)).appendCallback(f.note("c"));
         },
         1.0,
         {"a@1", "b@30", "c@60"}},
        {"join starts with the previous step; the next append waits for the longer",
         [](TweenSequence& f, Sequence& s) {
             // b outlasts a, so the first step ends at 1 s and both c and d start in frame 60. c,
             // the longer of that pair, ends at 1.25 s, which is frame 75 for the callback.
             s.append(f.marker("a", 0.5)).join(f.marker("b", 1)).append(f.marker("c", 0.25)).join(f.marker("d", 0.1));
             s.appendCallback(f.note("e"));
         },
         1.25,
         {"a@1", "b@1", "c@60", "d@60", "e@75"}},
        {"a shorter join does not shorten the step",
         [](TweenSequence& f, Sequence& s) {
             s.append(f.marker("a", 1)).join(f.marker("b", 0.25)).appendCallback(f.note("c"));
         },
         1.0,
         {"a@1", "b@1", "c@60"}},
        {"intervals; a join after one starts with it",
         [](TweenSequence& f, Sequence& s) {
             // The interval starts at 0.5 s, and so does the joined b, which runs on to 1 s, past
             // the interval's end at 0.75 s. The callback waits for b.
             s.append(f.marker("a", 0.5)).appendInterval(0.25).join(f.marker("b", 0.5)).appendCallback(f.note("c"));
         },
         1.0,
         {"a@1", "b@30", "c@60"}},
        {"inserts run by time and stretch the sequence",
         [](TweenSequence& f, Sequence& s) {
             // The insert runs from 2 to 2.5 s and moves the end there, so the next append starts
             // at 2.5 s, frame 150, and not at 0. Inserts that fit before the end leave the length
             // alone.
             s.insert(2, f.marker("late", 0.5)).append(f.marker("after", 0.5)).insertCallback(0.5, f.note("cb"));
             s.insert(0.25, f.marker("early", 0.25));
         },
         3.0,
         {"early@15", "cb@30", "late@120", "after@150"}},
        {"prepend moves everything later",
         [](TweenSequence& f, Sequence& s) {
             // The prepend comes last but shifts what is already there by 0.25 s, the callback
             // included: a moves to frame 15 and b from 0.5 to 0.75 s, frame 45.
             s.append(f.marker("a", 0.5)).appendCallback(f.note("b")).prepend(f.marker("first", 0.25));
         },
         0.75,
         {"first@1", "a@15", "b@45"}},
        {"zero-length steps at one time run in the order added",
         [](TweenSequence& f, Sequence& s) {
             s.appendInterval(0.5).appendCallback(f.note("x")).append(f.marker("zero", 0)).appendCallback(f.note("y"));
             // Inserted at the time where three steps already stand. It was added last, so it runs
             // last.
             s.insertCallback(0.5, f.note("z"));
         },
         0.5,
         {"x@30", "zero@30", "y@30", "z@30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto seq = fresh();
        c.build(*this, *seq);
        // The length is known as soon as the steps are added, before any frame has run.
        EXPECT_NEAR(seq->duration(), c.duration, 1e-9);
        // The extra half second lets a step that runs too late or twice show up in the journal.
        driver.advance(c.duration + 0.5);
        EXPECT_EQ(journal, c.expected);
        EXPECT_FALSE(seq->isActive());
    }
}

TEST_F(TweenSequence, TimeCountsFromTheFrameAfterCreation) {
    // Wherever in frame N a sequence is made, it first advances in frame N + 1 by that frame's dt.
    struct Maker : Component {
        std::function<void()> make;
        bool late = false;
        void update(float) override {
            // The exchange empties the field before the call, so the function runs in one frame
            // only.
            if (!late && make) std::exchange(make, nullptr)();
        }
        void lateUpdate(float) override {
            if (late && make) std::exchange(make, nullptr)();
        }
    };
    auto* maker = box->addComponent<Maker>();
    driver.frames(1);  // started
    const double dt = driver.dt();
    struct Case {
        std::string where;
        std::function<void(std::function<void()>)> schedule;
    };
    SequenceRef made;
    // Ten seconds is far more than the few frames played, so the sequence cannot end while its
    // elapsed time is being checked.
    auto makeIt = [&] {
        made = Sequence::create(&world);
        made->appendInterval(10);
    };
    const std::vector<Case> cases = {
        {"between frames", [&](auto fn) { fn(); }},
        {"in a component update",
         [&](auto fn) {
             maker->late = false;
             maker->make = fn;
             // Exactly one frame, the one that creates the sequence. One more would already have
             // advanced it and spoiled the zero check below.
             driver.frames(1);
         }},
        {"in a late update",
         [&](auto fn) {
             maker->late = true;
             maker->make = fn;
             driver.frames(1);
         }},
        {"in another sequence's callback",
         [&](auto fn) {
             // Here the new sequence appears while sequences are being advanced. It must not be
             // picked up by that same round, or it would start one frame early.
             auto outer = Sequence::create(&world);
             outer->appendCallback(fn);
             driver.frames(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Without this a schedule that never ran would pass on the sequence left over from the
        // previous case.
        made.reset();
        c.schedule(makeIt);
        // Stops the test on failure, since the next lines dereference the reference.
        ASSERT_TRUE(made);
        EXPECT_TRUE(made->isPlaying()) << "playing from creation";
        EXPECT_EQ(made->elapsed(), 0);
        driver.frames(7);
        EXPECT_NEAR(made->elapsed(), 7 * dt, 1e-12);
    }
}

TEST_F(TweenSequence, StartValuesAreCapturedWhenTheStepStarts) {
    Transform& t = box->transform();
    auto seq = fresh();
    seq->append(tween::move(t, {10, 0, 0}, 1, Ease::Linear));
    t.setPosition({4, 0, 0});  // after building, before the first frame
    driver.advance(0.5);
    // The start is the moved position: 4 + (10 - 4) / 2 = 7. A start captured while building would
    // give 5.
    EXPECT_NEAR(t.position().x, 7, 1e-4);

    // On a coarse clock one frame covers a callback at 1.1 and a tween at 1.2 that was added first:
    // the callback runs first, and the tween starts from where it left the box.
    World coarseWorld;
    // A second world with its own half-second steps, so that several events fall into one frame
    // without disturbing the fixture's clock.
    FixedStepDriver coarse(coarseWorld, 0.5);
    Transform& u = coarseWorld.createObject("U")->transform();
    auto s = Sequence::create(&coarseWorld);
    s->insert(1.2, tween::move(u, {10, 0, 0}, 1, Ease::Linear)).insertCallback(1.1, [&] { u.setPosition({5, 0, 0}); });
    coarse.frames(3);  // t = 1.5
    // By 1.5 s the tween has run 0.3 s of its one second, from 5 towards 10, which is 6.5. Steps
    // inside a frame therefore go by their time, not by the order they were added in.
    EXPECT_NEAR(u.position().x, 5 + 5 * 0.3, 1e-4);
}

// Frames of 0.25 s do not divide steps of 0.3 s, so both steps end inside a frame.
TEST_F(TweenSequence, EachStepHandsItsLeftoverTimeToTheNext) {
    World coarseWorld;
    FixedStepDriver coarse(coarseWorld, 0.25);
    Transform& t = coarseWorld.createObject("T")->transform();
    auto s = Sequence::create(&coarseWorld);
    s->append(tween::moveAxis(t, tween::Axis::X, 1, 0.3, Ease::Linear))
        .append(tween::moveAxis(t, tween::Axis::X, 2, 0.3, Ease::Linear));
    coarse.frames(2);  // t = 0.5: the first step ended at 0.3, the second is 0.2 in
    // The second step gets the 0.2 s left over after 0.3 s and starts from the first one's exact
    // end, 1. If the leftover were dropped, x would still be 1 here.
    EXPECT_NEAR(t.position().x, 1 + 0.2 / 0.3, 1e-5);
    coarse.frames(1);  // t = 0.75 passes the end at 0.6
    // The frame goes 0.15 s beyond the end; the tween stops on its target instead of running past
    // it.
    EXPECT_FLOAT_EQ(t.position().x, 2);
    EXPECT_FALSE(s->isActive());
}

TEST_F(TweenSequence, RelativeSequenceOffsetsEveryTweenJumpsIncluded) {
    Transform& t = box->transform();
    t.setPosition({10, 0, 0});
    t.setEulerAngles({0, 30, 0});
    auto seq = fresh();
    // Marks the sequence before its steps are added, so no tween below needs its own relative
    // wrapper.
    seq->setRelative();
    seq->append(tween::move(t, {1, 0, 0}, 0.5))
        .append(tween::jump(t, {0, 0, 0}, 1, 2, 1, Ease::Linear))  // in place
        .append(tween::jump(t, {-3, 0, 2}, 1, 1, 0.5))
        .append(tween::rotate(t, {0, 90, 0}, 0.5));
    driver.advance(0.5);
    // 10 + 1 = 11; as an absolute target it would be 1.
    EXPECT_NEAR(t.position().x, 11, 1e-4);
    driver.advance(0.25);  // the top of the first hop
    EXPECT_NEAR(t.position().x, 11, 1e-4);
    // Two hops in one second last 0.5 s each, so the first peaks after 0.25 s, one unit above the
    // start height 0.
    EXPECT_NEAR(t.position().y, 1, 1e-4);
    driver.advance(1.75);
    // After 2.5 s all four steps are done: x is 10 + 1 + 0 - 3 = 8 and z is 2.
    EXPECT_NEAR(glm::distance(t.position(), glm::vec3(8, 0, 2)), 0, 1e-4);
    // A rotation and its negated quaternion are the same, hence the absolute value. The yaw is 30
    // + 90 = 120.
    EXPECT_GT(std::fabs(glm::dot(t.rotation(), eulerToQuat({0, 120, 0}))), 1 - 1e-5);
}

// In the frame that reaches the end the sequence counts as stopped before the callbacks at its end
// time run, so a callback there can tell that nothing follows. They still run one by one, and a
// kill among them drops the rest and onComplete.
TEST_F(TweenSequence, EndTimeCallbacksSeeItFinishedAndAKillStopsTheRest) {
    struct Case {
        std::string name;
        bool killAtEnd;
        Strings expected;
    };
    const std::vector<Case> cases = {
        {"runs to the end", false, {"mid playing", "t@30", "end stopped", "last stopped", "complete stopped"}},
        {"killed by an end callback", true, {"mid playing", "t@30", "end stopped"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto seq = fresh();
        // The callbacks use a plain pointer to their own sequence. It stays valid because seq
        // holds the sequence for the whole case.
        Sequence* s = seq.get();
        auto state = [this, s](std::string what) {
            return [this, s, what] { journal.push_back(what + (s->isPlaying() ? " playing" : " stopped")); };
        };
        s->appendInterval(0.5).appendCallback(state("mid")).append(marker("t", 0.5)).appendCallback(state("end"));
        // Added between "end" and "last", all three due at 1 s. What was added before the kill
        // runs; "last" and the completion callback do not.
        if (c.killAtEnd) s->appendCallback([s] { s->kill(); });
        s->appendCallback(state("last")).onComplete(state("complete"));
        driver.advance(1);
        EXPECT_EQ(journal, c.expected);
        EXPECT_FALSE(seq->isActive());
    }
}

TEST_F(TweenSequence, KillStopsAtOnceWithoutCompleting) {
    Transform& t = box->transform();
    struct Case {
        std::string name;
        double killAt;             // seconds after creation, from outside
        bool fromAnotherSequence;  // killed by a callback of a sequence made earlier, at the same time
        Strings expected;
    };
    const std::vector<Case> cases = {
        {"from outside, midway", 0.75, false, {"a@30"}},
        {"by another sequence's callback in the frame its own is due", 1.0, true, {"a@30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.setPosition({0, 0, 0});
        // Does the bookkeeping of fresh() by hand, because the killer has to be created before the
        // sequence under test.
        born = world.time().frameCount;
        journal.clear();
        SequenceRef killer;
        // Made first so that its callback at 1 s runs before the other sequence reaches its own
        // steps in that same frame.
        if (c.fromAnotherSequence) killer = Sequence::create(&world);
        auto seq = Sequence::create(&world);
        seq->append(tween::move(t, {1, 0, 0}, 0.5, Ease::Linear))
            .appendCallback(note("a"))
            .append(tween::move(t, {2, 0, 0}, 0.5, Ease::Linear))
            .appendCallback(note("b"))
            .onComplete(note("complete"));
        if (killer) killer->insertCallback(c.killAt, [&] { seq->kill(); });
        // In the second case the kill happens inside this call, in its last frame; in the first
        // case it follows on the next line.
        driver.advance(c.killAt);
        if (!killer) seq->kill();
        // Read after the kill: the position must stay here, neither jumping to the tween's target
        // nor going back to its start.
        float x = t.position().x;
        EXPECT_FALSE(seq->isPlaying());
        driver.advance(1);
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(t.position().x, x) << "the tween stays where it was";
    }
}

TEST_F(TweenSequence, CompleteRunsTheRestAtOnce) {
    Transform& t = box->transform();
    auto seq = fresh();
    seq->append(tween::move(t, {1, 0, 0}, 1))
        .appendCallback(note("a"))
        .append(tween::scale(t, 2.f, 1))
        .onComplete(note("done"));
    driver.advance(0.25);
    // The unfinished move jumps to its end, the scale step that has not begun is carried out in
    // full, and the callbacks fire in order. No frame passes, so both entries read frame 15.
    seq->complete();
    EXPECT_EQ(journal, (Strings{"a@15", "done@15"}));
    EXPECT_FLOAT_EQ(t.position().x, 1);
    EXPECT_FLOAT_EQ(t.localScale().x, 2);
    EXPECT_FALSE(seq->isActive());

    // From its own callback, an endless sequence finishes its current pass.
    auto endless = fresh();
    endless->setLoops(-1).appendCallback(note("first")).appendInterval(1).appendCallback(note("end"));
    // Called halfway through the first pass. The callback still due at 1 s fires right away, in
    // frame 30, and no second pass starts, so "first" appears once.
    endless->insertCallback(0.5, [e = endless.get()] { e->complete(); });
    driver.advance(2);
    EXPECT_EQ(journal, (Strings{"first@1", "end@30"}));
    EXPECT_FALSE(endless->isActive());
}

// Restart puts x back at each new pass, while Incremental builds every pass on the end of the one
// before. A pass lasts 0.74 s, so 13 passes take 9.62 s; the rest ends at 9.86 s, and at 9.9 s the
// move is 0.04 / 0.5 = 0.08 of the way.
TEST_F(TweenSequence, LoopsRepeatPasses) {
    Transform& t = box->transform();
    struct Case {
        std::string name;
        int loops;
        LoopType type;
        double runFor;
        float expectedX;
        bool active;
        int passes;
    };
    // A pass: a 0.24 s rest, then x by +1 over 0.5 s (relative, linear). 0.74 s is no whole number
    // of frames, so each pass must hand its leftover time to the next.
    const std::vector<Case> cases = {
        {"three passes, restart", 3, LoopType::Restart, 3, 1, false, 3},
        {"three passes, incremental", 3, LoopType::Incremental, 3, 3, false, 3},
        {"endless restart, 0.04 s into the fourteenth move", -1, LoopType::Restart, 9.9, 0.08f, true, 13},
        {"endless incremental, 0.04 s into the fourteenth move", -1, LoopType::Incremental, 9.9, 13.08f, true, 13},
        {"endless restart, back to the start during the rest", -1, LoopType::Restart, 7.5, 0, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.setPosition({0, 0, 0});
        auto seq = fresh();
        int completions = 0;
        seq->setLoops(c.loops, c.type).onComplete([&] { ++completions; });
        // The rest comes first so that the reset itself can be seen: at 7.5 s ten passes are over
        // (7.4 s) and the move has not started, yet x must already be 0.
        seq->appendInterval(0.24).append(tween::relative(tween::moveAxis(t, tween::Axis::X, 1, 0.5, Ease::Linear)));
        driver.advance(c.runFor);
        EXPECT_NEAR(t.position().x, c.expectedX, 1e-4);
        EXPECT_EQ(seq->isActive(), c.active);
        EXPECT_EQ(seq->completedLoops(), c.passes);
        // Completion belongs to the whole sequence, not to a pass: once after the last of three,
        // not at all while an endless one runs.
        EXPECT_EQ(completions, c.active ? 0 : 1);
        // An endless sequence would otherwise go on moving the same box during the next case.
        seq->kill();
    }
}

// Both targets are absolute and each step starts from the current scale, so passes join without a
// jump and no error builds up over them.
TEST_F(TweenSequence, EndlessPulseComesBackEachPass) {
    Transform& t = box->transform();
    auto seq = fresh();
    seq->setLoops(-1).append(tween::scale(t, 1.2f, 0.3)).append(tween::scale(t, 1.f, 0.3));
    for (int pass = 0; pass < 5; ++pass) {
        // 0.3 s is 18 whole frames, so each check falls exactly on the end of a step.
        driver.advance(0.3);
        EXPECT_NEAR(t.localScale().x, 1.2f, 1e-5);
        driver.advance(0.3);
        EXPECT_NEAR(t.localScale().x, 1.f, 1e-5);
    }
    EXPECT_TRUE(seq->isPlaying());
}

TEST_F(TweenSequence, ADestroyedTargetStopsItsTweenAndTheSequenceGoesOn) {
    GameObject* doomed = world.createObject("Doomed");
    Transform& other = box->transform();
    auto seq = fresh();
    seq->append(tween::move(doomed->transform(), {5, 0, 0}, 1))
        .append(tween::move(other, {3, 0, 0}, 0.5))
        .appendCallback(note("end"));
    driver.advance(0.5);
    world.destroy(doomed);
    driver.advance(1);
    EXPECT_FLOAT_EQ(other.position().x, 3);
    // The dead tween keeps its full second: the next move runs from 1 to 1.5 s and the callback
    // lands in frame 90. If the step were cut short, everything after it would come earlier.
    EXPECT_EQ(journal, (Strings{"end@90"}));
}

TEST_F(TweenSequence, LinkedOwnerDeathKillsTheSequence) {
    GameObject* owner = world.createObject("Owner");
    auto seq = fresh();
    // Unlike a tween whose target dies, a link ends the whole sequence, so the callback due at 1 s
    // must never run.
    seq->linkTo(owner).appendInterval(1).appendCallback(note("late"));
    driver.advance(0.25);
    world.destroy(owner);
    // One frame is enough for the destruction to take effect and reach the linked sequence.
    driver.frames(1);
    EXPECT_FALSE(seq->isActive());
    driver.advance(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenSequence, PauseHoldsItsPlaceAndUnscaledIgnoresTheTimeScale) {
    auto scaled = fresh();
    auto unscaled = Sequence::create(&world);
    scaled->appendInterval(5);
    unscaled->setUnscaled().appendInterval(5);
    driver.advance(0.5);
    world.setTimeScale(0);
    // Half a second of driver time with the world's scale at 0: only the unscaled sequence moves
    // on, to 1.0, and the other stays at 0.5.
    driver.advance(0.5);
    EXPECT_NEAR(scaled->elapsed(), 0.5, 1e-9);
    EXPECT_NEAR(unscaled->elapsed(), 1.0, 1e-9);
    world.setTimeScale(1);
    scaled->pause();
    driver.advance(0.5);
    EXPECT_FALSE(scaled->isPlaying());
    // Paused is not ended: the sequence no longer plays but is still active, so play() can take it
    // up again.
    EXPECT_TRUE(scaled->isActive());
    EXPECT_NEAR(scaled->elapsed(), 0.5, 1e-9);
    scaled->play();
    driver.advance(0.5);
    // The paused half second is not made up afterwards: 0.5 + 0.5 = 1.0.
    EXPECT_NEAR(scaled->elapsed(), 1.0, 1e-9);
}

TEST_F(TweenSequence, UnheldSequencesRunToTheirEndAndAreDropped) {
    Transform& t = box->transform();
    // No reference is kept past this statement, so the runner alone has to keep the sequence
    // going.
    Sequence::create(&world)->append(tween::move(t, {2, 0, 0}, 0.5)).appendInterval(0.5);
    auto& runner = world.subsystem<TweenRunner>();
    EXPECT_EQ(runner.sequenceCount(), 1u);
    driver.advance(1);
    EXPECT_FLOAT_EQ(t.position().x, 2);
    // The runner lets go of it in the frame that ends it, so finished sequences do not pile up.
    EXPECT_EQ(runner.sequenceCount(), 0u);
}

TEST_F(TweenSequence, StepsAddedAfterTheEndAreRefusedWithAWarning) {
    auto seq = fresh();
    // A lone callback gives a length of zero, so the sequence ends in its first frame, while seq
    // still refers to it.
    seq->appendCallback(note("a"));
    driver.frames(1);
    // Set up just before the refused call, so the warning it finds comes from there.
    LogCapture capture;
    seq->appendCallback(note("b"));
    driver.frames(2);
    EXPECT_EQ(journal, (Strings{"a@1"}));
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "has ended"));
}

// A balloon: pop in (move + scale, 0.2 s), show its text, wait 4 s, fade out over 0.5 s, destroy.
class Balloon : public Component {
public:
    float alpha = 1;
    std::string text;
};

TEST_F(TweenSequence, AutoDeletingBalloonIsGoneAfterFourPointSevenSeconds) {
    glm::vec3 target{1, 2, 2.5f};
    GameObject* go = world.createObject("Balloon");
    go->transform().setPosition(target - glm::vec3(0, 1, 0));
    go->transform().setLocalScale({0, 0, 0});
    auto* balloon = go->addComponent<Balloon>();
    // Turns false once the object is destroyed, which the plain pointer cannot show.
    Ref<GameObject> ref(go);

    auto seq = fresh();
    // The pieces add up to 0.2 + 4 + 0.5 = 4.7 s; the joined scale takes no time of its own.
    // Destroying the object is the last step because the steps before it use its plain pointers.
    seq->append(tween::move(go->transform(), target, 0.2))
        .join(tween::scale(go->transform(), glm::vec3(0.8f, 0.8f, 1), 0.2))
        .appendCallback([balloon] { balloon->text = "hello"; })
        .appendInterval(4)
        .append(tween::value(
            balloon, [balloon] { return balloon->alpha; }, [balloon](float a) { balloon->alpha = a; }, 0, 0.5))
        .appendCallback([this, go] { world.destroy(go); });

    driver.advance(0.2);
    EXPECT_EQ(balloon->text, "hello");
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(go->transform().position().y, 2);
    // Stops exactly one frame short: 282 frames for 4.7 s, less the 12 already played, less one,
    // leaves 269.
    driver.frames(driver.framesFor(4.7) - driver.framesFor(0.2) - 1);
    ASSERT_TRUE(ref) << "still there one frame before 4.7 s";
    // The balloon is still slightly visible one frame before the end, so the fade lasts right up
    // to the destruction.
    EXPECT_GT(balloon->alpha, 0);
    driver.frames(1);
    EXPECT_FALSE(ref) << "gone at 4.7 s";
    EXPECT_FALSE(seq->isActive());
}

TEST_F(TweenSequence, ChildrenRevealedOnScheduleThenTheStoryResumes) {
    GameObject* group = world.createObject("Group");
    for (int i = 0; i < 7; ++i) world.createObject("c" + std::to_string(i), group)->setActive(false);
    auto seq = fresh();
    const double gaps[] = {0.5, 0.5, 0.5, 0.5, 0.5, 0.2, 0.2};
    for (int i = 0; i < 7; ++i) {
        // The index is captured by value, since the callbacks run long after the loop has
        // finished.
        seq->appendCallback([this, group, i] {
            group->child(i)->setActive(true);
            journal.push_back(std::to_string(i) + "@" + std::to_string(frame()));
        });
        // The gap follows its reveal, so the first child appears at once and the last gap delays
        // only the resume. The gaps add up to 2.9 s, which is frame 174.
        seq->appendInterval(gaps[i]);
    }
    seq->appendCallback(note("resume"));
    driver.advance(3);
    EXPECT_EQ(journal, (Strings{"0@1", "1@30", "2@60", "3@90", "4@120", "5@150", "6@162", "resume@174"}));
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(group->child(i)->activeSelf());
}

// The story-holding event sequence: at most one; a new one kills the old; the last step resumes.
class EventHost {
public:
    explicit EventHost(World& world) : world_(world) {}
    SequenceRef getEventSeq() {
        // Kill whenever one exists: harmless once it ended, and it stops the steps after a resume
        // callback that started this new one.
        if (current_) current_->kill();
        current_ = Sequence::create(&world_);
        return current_;
    }
    // Appends to the current sequence, so getEventSeq has to come first and the steps that hold
    // the story have to be added before this call.
    void setEventSeq() {
        current_->appendCallback([this] { nextCut(); });
    }
    void nextCut() {
        // When the resume step sits at the end time the sequence has already stopped playing, so
        // the story moves on. A call while earlier steps still run only notes that it was held.
        if (current_ && current_->isPlaying()) {
            log.push_back("held");
            return;
        }
        log.push_back("next");
        // Emptied before the call, so the action runs for one cut only, even if it leads to
        // another nextCut.
        if (onNext) std::exchange(onNext, nullptr)();
    }
    std::function<void()> onNext;
    std::vector<std::string> log;

private:
    World& world_;
    SequenceRef current_;
};

TEST_F(TweenSequence, EventSequenceHoldsTheStoryUntilItsResumeStep) {
    EventHost host(world);
    Transform& camera = box->transform();

    auto first = host.getEventSeq();
    first->append(tween::move(camera, {0, 0, -7}, 0.5)).appendCallback([&] { host.log.push_back("never"); });
    driver.advance(0.25);
    // The first sequence is killed a quarter second into its half-second move, so its "never"
    // callback is not reached.
    auto second = host.getEventSeq();  // replaces the first before it finished
    EXPECT_FALSE(first->isActive());
    second->append(tween::jump(camera, {0, 0, 0}, 1, 2, 0.2));
    host.setEventSeq();
    // Due at the same moment as the resume step but added after it. It still runs, because nothing
    // in this resume starts a new event sequence.
    second->appendCallback([&] { host.log.push_back("after resume"); });
    host.nextCut();  // a tap while held
    driver.advance(0.2);
    EXPECT_EQ(host.log, (Strings{"held", "next", "after resume"}));

    // A resume whose next cut starts a new event sequence kills the old one's remaining steps.
    host.log.clear();
    auto third = host.getEventSeq();
    third->appendInterval(0.1);
    host.setEventSeq();
    third->appendCallback([&] { host.log.push_back("stale"); });
    // Runs inside the third sequence's resume callback. Asking for a new sequence kills the third
    // while it is handling its end, so "stale" is dropped, and "fresh" follows in a later frame,
    // still within the 0.2 s played.
    host.onNext = [&] { host.getEventSeq()->appendCallback([&] { host.log.push_back("fresh"); }); };
    driver.advance(0.2);
    EXPECT_EQ(host.log, (Strings{"next", "fresh"}));
}

}  // namespace
}  // namespace corvane
