// The event host seen from the cut player: handlers found by name and parameter count, data errors
// that stop the chain, blocking handlers that hold the story until their resume step or the next
// tap, and the single event sequence.
#include <gtest/gtest.h>

#include "engine/log/Log.hpp"
#include "game/core/DebugDefine.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

// What the probe handlers were called with, as "arity:first,second".
std::vector<std::string> probeCalls;

// Three rows share the name testProbe and differ only in their parameter count, so the recorded
// call shows which one was chosen. testProbeOneOnly has a single row and leaves the other counts
// without a match.
void probeRows(EventTable& t) {
    t.add("testProbe", [](Eventer&) { probeCalls.push_back("0:"); });
    t.add("testProbe", [](Eventer&, const std::string& a) { probeCalls.push_back("1:" + a); });
    t.add("testProbe",
          [](Eventer&, const std::string& a, const std::string& b) { probeCalls.push_back("2:" + a + "," + b); });
    t.add("testProbeOneOnly", [](Eventer&, const std::string& a) { probeCalls.push_back("1:" + a); });
    // Asks for the picture world inside a later step, so the failure happens while the sequence
    // plays and not in the handler call itself. The step after it records whether the sequence
    // survived.
    t.add("testProbeLateWorld", [](Eventer& e) {
        e.seq().wait(0.1).cb([&e] { e.girlWorld(); }).cb([] { probeCalls.push_back("after"); }).resume();
    });
}
// Built at namespace scope, so the probe rows are handed over during static initialisation, before
// any test runs.
const EventRows probes(probeRows);

class EventDispatchTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        startPastOpening();
        // The record is a global shared by all tests and would otherwise carry calls over.
        probeCalls.clear();
    }
    // Starts the cuts and runs one frame, so a check right after it sees what an immediate handler
    // did, while timed steps have barely begun.
    void play(std::vector<CutInfoEntity> list) {
        mc->playCut(std::move(list), "");
        driver.frames(1);
    }
};

TEST_F(EventDispatchTest, TheValuesOfTheCutChooseTheHandlerByItsParameterCount) {
    struct Case {
        const char* val02;
        const char* val03;
        const char* called;
    };
    // The last value that is not empty sets the count. With only the second one given, the handler
    // still gets two arguments, the first of them empty.
    const Case cases[] = {
        {"", "", "0:"},
        {"a", "", "1:a"},
        {"", "x", "2:,x"},
        {"a", "b", "2:a,b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.val02) + "|" + c.val03);
        probeCalls.clear();
        play({autoCut("event", "testProbe", c.val02, c.val03), makeCut("player_text", "Next")});
        EXPECT_EQ(probeCalls, std::vector<std::string>{c.called});
        EXPECT_EQ(panelText(), "Next") << "an immediate handler from an automatic cut chains on";
        // Finishes the line and taps it away, so "Next" on the panel can only come from the
        // following case.
        driver.advance(1);
        tapStory();
    }
}

TEST_F(EventDispatchTest, AMissingHandlerOrABadNumberIsLoggedDoesNotChainAndTheNextTapGoesOn) {
    struct Case {
        const char* what;
        CutInfoEntity cut;
    };
    const Case cases[] = {
        {"no handler of that name", autoCut("event", "noSuchHandler")},
        {"a name in another case", autoCut("event", "TESTPROBE")},
        {"no handler with that many parameters", autoCut("event", "testProbeOneOnly")},
        {"a number that does not parse", autoCut("event", "setMsgPanelDuration", "quick")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        probeCalls.clear();
        // Created anew for each case, so an error logged by an earlier one cannot satisfy the
        // check.
        LogCapture log;
        play({c.cut, makeCut("player_text", "Next")});
        EXPECT_TRUE(log.contains(LogLevel::Error, c.cut.val01));
        EXPECT_TRUE(probeCalls.empty()) << "no handler ran";
        // The index has moved past the failed cut, so the tap below plays the text line and does
        // not try the event again.
        EXPECT_EQ(mc->indexCutList, 1) << "the cut counts as played";
        EXPECT_NE(panelText(), "Next");
        tapStory();
        EXPECT_EQ(panelText(), "Next");
        driver.advance(1);
        tapStory();
    }
    // The value "quick" never reached the setting, which still has its default.
    EXPECT_FLOAT_EQ(mc->msgPanel->TEXT_DURATION_CHAR, MsgPanel::TEXT_DURATION_CHAR_DEFAULT);
}

TEST_F(EventDispatchTest, AStepThatFindsItsObjectGoneIsLoggedAndTheSequenceGoesOn) {
    LogCapture log;
    play({autoCut("event", "testProbeLateWorld"), makeCut("player_text", "Next")});
    // The failing step is due at 0.1 s. By 0.2 s the two steps behind it have run as well: the
    // callback that records "after" and the resume that shows the next line.
    driver.advance(0.2);
    EXPECT_TRUE(log.contains(LogLevel::Error, "current picture world"));
    EXPECT_EQ(probeCalls, std::vector<std::string>{"after"});
    EXPECT_EQ(panelText(), "Next");
}

TEST_F(EventDispatchTest, ABlockingHandlerFromAnAutomaticCutHoldsTheStoryUntilItsResumeStep) {
    play({autoCut("event", "cameraUpPicture"), makeCut("player_text", "At the picture")});
    EXPECT_TRUE(mc->isEventPlaying());
    EXPECT_EQ(mc->indexCutList, 1) << "the automatic call returned at once";
    // The move lasts 1 s, so the tap at 0.9 s falls inside it and must have no effect. The further
    // 0.15 s passes the resume step, and the line appears without another tap.
    driver.advance(0.9);
    tapStory();
    EXPECT_NE(panelText(), "At the picture");
    driver.advance(0.15);
    EXPECT_EQ(panelText(), "At the picture");
    EXPECT_NEAR(glm::distance(mc->camera->transform().position(), glm::vec3(0, 0, -10)), 0, 1e-4);
}

TEST_F(EventDispatchTest, AWaitingHandlerIgnoresTapsWhileItPlaysAndGoesOnAtTheFirstTapAfter) {
    // The refused tap is reported at debug level, so the threshold is lowered for the check below
    // to find it.
    DebugDefine::LOG_LEVEL = LogLevel::Debug;
    // Read before the event starts, because the expected end is an offset from here.
    const glm::vec3 start = mc->camera->transform().position();
    play({autoCut("event", "moveCameraLeft"), makeCut("player_text", "Looked left")});
    LogCapture log;
    driver.advance(0.5);
    tapStory();
    EXPECT_TRUE(log.contains(LogLevel::Debug, "event playing"));
    // Brings the total to 1.5 s, past the 1 s move. The earlier tap was dropped, not stored, so
    // the line is still not shown.
    driver.advance(1);
    EXPECT_FALSE(mc->isEventPlaying());
    EXPECT_NEAR(mc->camera->transform().position().x, start.x - 6.17f, 1e-4);
    EXPECT_NE(panelText(), "Looked left") << "no resume step: the story waits";
    tapStory();
    EXPECT_EQ(panelText(), "Looked left");
}

TEST_F(EventDispatchTest, ANewEventSequenceKillsThePlayingOneWithoutItsRemainingSteps) {
    bool firstFinished = false;
    SequenceRef first = mc->getEventSeq();
    first->appendInterval(0.5).appendCallback([&firstFinished] { firstFinished = true; });
    driver.advance(0.2);
    // Asking for a sequence is enough to replace the current one; nothing has been appended to
    // this one yet.
    SequenceRef second = mc->getEventSeq();
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying()) << "a new sequence counts as playing before its first update";
    EXPECT_EQ(mc->seqEvent, second);
    // Takes the clock well beyond the 0.5 s at which the first callback was due, so its silence
    // means it was killed and not merely late.
    driver.advance(1);
    EXPECT_FALSE(firstFinished);
}

TEST_F(EventDispatchTest, AnEventThatStartsAnotherBlockingOneCancelsTheFirstResume) {
    // cameraUpPicture resumes after 1 s; moveCameraLeft replaces its sequence at once and has no
    // resume, so the story must wait for a tap after both.
    play({autoCut("event", "cameraUpPicture"), makeCut("player_text", "Never by itself")});
    // Fired directly on the event host and not through a cut, while the first sequence still has
    // almost its whole second to run.
    ASSERT_TRUE(mc->eventer->fire("moveCameraLeft", {}));
    // Beyond the 1 s at which the cancelled resume would have shown the line.
    driver.advance(1.5);
    EXPECT_NE(panelText(), "Never by itself");
    tapStory();
    EXPECT_EQ(panelText(), "Never by itself");
}

TEST_F(EventDispatchTest, StepsAfterTheResumeRunUnlessTheResumedStoryStartsANewSequence) {
    for (const bool nextIsBlocking : {false, true}) {
        SCOPED_TRACE(nextIsBlocking ? "the next cut blocks" : "the next cut is a line");
        bool after = false;
        play({makeCut("player_text", "Before"),
              nextIsBlocking ? autoCut("event", "cameraUpPicture") : makeCut("player_text", "Resumed")});
        driver.advance(1);
        mc->getEventSeq()->appendInterval(0.2);
        // Ends the sequence with the step that resumes the story, here at 0.2 s.
        mc->setEventSeq();
        // Appended through seqEvent because getEventSeq would replace the sequence. The callback
        // sits behind the resume: a text line lets it run, but cameraUpPicture asks for a new
        // sequence during the resume and kills this one first.
        mc->seqEvent->appendCallback([&after] { after = true; });
        driver.advance(0.3);
        EXPECT_EQ(after, !nextIsBlocking);
        // Lets the 1 s camera move of the blocking case finish before the empty cut list below
        // replaces the story for the next pass.
        driver.advance(1.2);
        mc->playCut({}, "");
    }
}

}  // namespace
}  // namespace corvane
