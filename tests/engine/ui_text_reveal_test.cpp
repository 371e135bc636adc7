// The character reveal on the fixed clock: duration, progress, notices, finish, enable switch and
// paused time.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.hpp"
#include "engine/ui/TextReveal.hpp"
#include "tests/engine/ui_test_support.hpp"

namespace corvane {
namespace {

using testing_ui::UiWorld;

// Plays a character reveal over a text of 40 characters and checks how many are visible after a
// known stretch of fixed-step time. Each test sets a duration for the whole text, calls play() and
// moves the clock through the driver. The visible count is the elapsed share of the duration
// applied to the characters, and the two counters record the start and completion notices.
class UiTextRevealTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* label = ui.box("Message", {0, 0}, {600, 200}, nullptr, false);
        text = label->addComponent<Text>();
        // 40 characters, half of them coloured: tags take no time.
        text->text = "<color=#808080>" + std::string(20, 'a') + "</color>" + std::string(20, 'b');
        reveal = label->addComponent<TextReveal>();
        reveal->onStarted.connect([this] { ++starts; });
        reveal->onCompleted.connect([this] { ++completions; });
    }
    UiWorld ui;
    Text* text;
    TextReveal* reveal;
    int starts = 0;
    int completions = 0;
};

TEST_F(UiTextRevealTest, FortyCharactersAtADurationPerCharacterTakeFortyTimesIt) {
    struct Case {
        double perCharacter;
        int framesToComplete;  // at 60 frames a second
    };
    for (const Case& c : {Case{0.05, 120}, Case{0.1, 240}}) {
        // Makes a new label and points text and reveal at it. The earlier labels stay in the
        // world, with their notices still wired to the same counters.
        SetUp();
        // The duration covers the whole text: 0.05 × 40 is 2 seconds, or 120 frames.
        reveal->duration = static_cast<float>(c.perCharacter * text->totalCharacters());
        reveal->play();
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(text->visibleCharacters(), 0);
        ui.driver.frames(c.framesToComplete / 2);
        EXPECT_EQ(text->visibleCharacters(), 20) << "half way";
        ui.driver.frames(c.framesToComplete / 2 - 1);
        EXPECT_EQ(completions, 0) << "one frame short";
        EXPECT_FALSE(reveal->isComplete());
        ui.driver.frames(1);
        EXPECT_EQ(completions, 1) << c.perCharacter;
        EXPECT_EQ(text->visibleCharacters(), 40);
        ui.driver.frames(30);
        EXPECT_EQ(completions, 1) << "once per play";
        // SetUp() does not clear the counters, so the next case would otherwise start from 1.
        starts = completions = 0;
    }
}

// Half a second of 2 is a quarter, so 10 of 40 characters show. finish() sends its notice at once,
// and calling it again on a completed reveal sends none.
TEST_F(UiTextRevealTest, FinishShowsEverythingAtOnceAndCompletesOnce) {
    reveal->duration = 2;
    reveal->play();
    ui.driver.advance(0.5);
    EXPECT_EQ(text->visibleCharacters(), 10);
    reveal->finish();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(reveal->isComplete());
    EXPECT_EQ(text->visibleCharacters(), 40);
    ui.driver.advance(3);
    reveal->finish();
    EXPECT_EQ(completions, 1);
    reveal->play();
    EXPECT_EQ(text->visibleCharacters(), 0) << "a new play starts from the first character";
    EXPECT_EQ(starts, 2);
}

TEST_F(UiTextRevealTest, DisabledTheTextShowsWhole) {
    reveal->duration = 2;
    reveal->play();
    ui.driver.advance(0.5);
    reveal->setEnabled(false);
    EXPECT_EQ(text->visibleCharacters(), 40);
    ui.driver.advance(1);
    reveal->setEnabled(true);
    // The progress of a quarter was kept and applies again without a frame.
    EXPECT_EQ(text->visibleCharacters(), 10) << "the reveal did not run while disabled";
    text->text = "short";
    // A quarter of 5 characters is 1.25, rounded down to 1.
    EXPECT_EQ(text->visibleCharacters(), 1) << "the share of whatever the text now holds";
}

TEST_F(UiTextRevealTest, PausedTimeHoldsTheRevealUnlessItRunsUnscaled) {
    reveal->duration = 1;
    ui.world.setTimeScale(0);
    reveal->play();
    ui.driver.advance(1);
    EXPECT_EQ(text->visibleCharacters(), 0);
    // Takes effect in the middle of a play: from here real time counts, though the time scale is
    // still 0.
    reveal->unscaledTime = true;
    ui.driver.advance(1);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace corvane
