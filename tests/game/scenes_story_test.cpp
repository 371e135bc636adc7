// The dream scene on the shipped scene over a memory table of the test's own: the rows of the
// current progress only, the "center" line feed, taps that complete a line or start the next,
// picture transitions that ignore taps, music rows and the closing events.
#include <gtest/gtest.h>

#include "audio_fixture.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/TextReveal.hpp"
#include "game/main/MsgPanel.hpp"
#include "game/scenes/StoryController.hpp"
#include "scenes_fixture.hpp"

namespace corvane {
namespace {

using LangUtils::LANGUAGE;

// Plays a small dream of round 1, day 3 at progress 2. SetUp() prepares files, preferences and the
// current scenario but does not start anything, so a test can still change them before dream()
// runs start-up and enters the scene. After that a test alternates readLine() and tap() to walk
// through the rows.
class StoryScene : public ScratchScenesTest {
protected:
    void SetUp() override {
        ScratchScenesTest::SetUp();
        useShippedScene("StoryScene");
        for (const char* lang : {"english", "japanese"}) write(std::string("Lang/Common/") + lang + ".tsv", "");
        write("Audio/BGM/dream_theme.wav", silentWav(2));
        // The mode column is matched against the progress: m01 and m06 lie on either side of 2 and
        // must never appear. The four rows between them carry one feature after another: a centred
        // line, music with an effect, a picture, and finally a music stop with the closing event.
        const std::string memory =
            "id,mode,pl,date,name,text,textLayout,effect,image,bgm,eventId\n"
            "m01,1,0,,Me,Not tonight,,,,,\n"
            "m02,2,0,,Me,A,center,,,,\n"
            "m03,2,0,,Me,The second line of the dream,,gray,,dream_theme,\n"
            "m04,2,0,,Me,A picture,,,sketch01,,\n"
            "m05,2,0,,Me,Wake up,,,,stop,goNextScene\n"
            "m06,3,0,,Me,Later,,,,,\n";
        // The same table goes into both folders so that the English and the Japanese dream read
        // identical rows and differ by language alone.
        for (const char* folder : {"Scenario_english/", "Scenario/"})
            write(std::string(folder) + "Memory/round01_day03.csv", memory);
        // Day and round select the table, round01_day03, and the scenario's progress selects the
        // rows in it. The scenario's id is what the closing event later saves as finished.
        PrefUtils::saveDay(3);
        PrefUtils::saveRound(1);
        ScenarioEntitiy scenario;
        scenario.scenarioId = "day03_s05";
        scenario.progress = 2;
        ScenarioDirector::currentScenario = scenario;
    }
    void dream(LANGUAGE lang = LANGUAGE::ENGLISH) {
        startUp(lang);
        enter("StoryScene");
    }
    StoryController& story() { return *world.findObjectOfType<StoryController>(); }
    MsgPanel& panel() { return *at<MsgPanel>("Canvas/MsgPanel"); }
    std::string shownText() { return label("Canvas/MsgPanel/Text"); }
    void tap() { click("Canvas/TapArea"); }
    // Three seconds are enough for the table's longest line to be written, and for a picture row's
    // transition as well, so the next tap moves on instead of completing the line.
    void readLine() { driver.advance(3); }
};

// The loader is called without the scene; it needs the saved day, the scenario and start-up, but
// no controller.
TEST_F(StoryScene, OnlyTheRowsOfTheCurrentProgressInTableOrder) {
    startUp();
    std::vector<std::string> ids;
    for (const FileContentEntity& row : StoryController::loadWikiFile("round01_day03")) ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"m02", "m03", "m04", "m05"}));
}

// The feed is part of the shown text, so it is there from the first frame. Showing a row also
// appends it to the play log under the dream's own type.
TEST_F(StoryScene, ACentredLineGetsALineFeedInEnglishOnly) {
    dream(LANGUAGE::ENGLISH);
    EXPECT_EQ(shownText(), "A\n");
    ASSERT_FALSE(GameManager::logList.empty());
    EXPECT_EQ(GameManager::logList.back().type, "dream_text");
}

TEST_F(StoryScene, ACentredLineInJapaneseStaysAsWritten) {
    dream(LANGUAGE::JAPANESE);
    EXPECT_EQ(shownText(), "A");
}

TEST_F(StoryScene, ATapWhileWritingCompletesTheLineTheNextTapShowsTheNextRow) {
    dream();
    readLine();
    tap();
    EXPECT_EQ(shownText(), "The second line of the dream");
    EXPECT_EQ(audio().getNowBgm(), "dream_theme");
    // This must be checked before any time passes: the tap has just started the line. The panel
    // already reports the full text while it is being written, so isFinish() is what tells the two
    // states apart.
    ASSERT_FALSE(panel().isFinish());
    tap();
    EXPECT_TRUE(panel().isFinish()) << "the tap completed the line";
    // The index is one ahead of the row on screen: it reads 2 while m03, the second row, is shown.
    // A completing tap leaves it alone and the following tap raises it to 3.
    EXPECT_EQ(story().index, 2) << "and did not move on";
    tap();
    EXPECT_EQ(story().index, 3);
}

TEST_F(StoryScene, TapsDuringAPictureTransitionAreIgnored) {
    dream();
    readLine();
    tap();
    readLine();
    tap();  // the picture row
    EXPECT_TRUE(story().nextLock);
    EXPECT_EQ(shownText(), "") << "its text waits for the picture";
    // Both taps fall inside the transition, 0.3 s after it began. The index must still be 3, the
    // picture row's own value, so the taps are dropped and not queued. By 1.6 s the lock is
    // released, and only then does the text appear.
    driver.advance(0.3);
    tap();
    tap();
    EXPECT_EQ(story().index, 3);
    driver.advance(1.3);
    EXPECT_FALSE(story().nextLock);
    EXPECT_EQ(at<Image>("Canvas/ImgFrame/ImgStory")->sprite, "Textures/Wiki/sketch01");
    EXPECT_EQ(alpha("Canvas/ImgFrame"), 1);
    EXPECT_EQ(shownText(), "A picture") << "no line feed after a picture";
}

TEST_F(StoryScene, TheLastRowSavesTheScenarioBeforeTheMainSceneLoads) {
    world.registerScene("MainScene", [](World& w, Scene& s) {
        w.createObjectIn(s, "Stand-in");
        return true;
    });
    dream();
    // Three rounds lead from m02 over m03 and m04 to m05. The last tap shows m05 and fires its
    // event at once, so the scenario is already saved and the music stopped while the dream scene
    // is still active. The one-second fade follows, and the main scene is there after 1.2 s.
    for (int row = 0; row < 3; ++row) {
        readLine();
        tap();
    }
    EXPECT_EQ(PrefUtils::loadEndScenario(), "day03_s05");
    EXPECT_EQ(audio().getNowBgm(), "") << "the row stops the music";
    EXPECT_EQ(sceneName(), "StoryScene");
    driver.advance(1.2);
    EXPECT_EQ(sceneName(), "MainScene");
}

TEST_F(StoryScene, ClosingEvents) {
    world.registerScene("MainScene", [](World& w, Scene& s) {
        w.createObjectIn(s, "Stand-in");
        return true;
    });
    world.registerScene("TitleScene", [](World& w, Scene& s) {
        w.createObjectIn(s, "Stand-in");
        return true;
    });
    world.registerScene("EndingScene", [](World& w, Scene& s) {
        w.createObjectIn(s, "Stand-in");
        return true;
    });
    struct Case {
        const char* event;
        int day, round;
        const char* scene;
        double fade;
    };
    // The day and round are the values expected after the event, starting from day 3, round 1.
    // goEndRoll leaves them as they were, and setDirectDay changes the day alone, with a fade
    // twice as long as the others.
    const Case cases[] = {
        {"goThirdTitle", 7, 3, "TitleScene", 1},
        {"goLastDay", 8, 3, "MainScene", 1},
        {"goEndRoll", 3, 1, "EndingScene", 1},
        {"setDirectDay:5", 5, 1, "TitleScene", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // The previous case has changed the progress and possibly cleared the finished scenario,
        // so all three are set again before the next dream.
        PrefUtils::saveDay(3);
        PrefUtils::saveRound(1);
        PrefUtils::saveEndScenario("day03_s05");
        dream();
        story().fireEvent(c.event);
        // The progress is checked before the clock moves: it has to be saved when the event fires,
        // not when the fade ends. The scene is then checked 0.1 s before and 0.1 s after the end
        // of the fade.
        EXPECT_EQ(PrefUtils::loadDay(), c.day);
        EXPECT_EQ(PrefUtils::loadRound(), c.round);
        driver.advance(c.fade - 0.1);
        EXPECT_EQ(sceneName(), "StoryScene");
        driver.advance(0.2);
        EXPECT_EQ(sceneName(), c.scene);
        if (std::string_view(c.event).starts_with("setDirectDay")) {
            EXPECT_EQ(PrefUtils::loadEndScenario(), "");
        }
    }
}

TEST_F(StoryScene, AnEventThatIsNoneOfThemDoesNothingAndABadDayIsADataError) {
    dream();
    LogCapture log;
    story().fireEvent("goSomewhere");
    story().fireEvent("setDirectDay:five");
    // Three seconds exceed the longest fade, 2 s, so a scene change started by mistake would have
    // arrived by now. The word "five" is no number: the day stays 3 and the error quotes the whole
    // event.
    driver.advance(3);
    EXPECT_EQ(sceneName(), "StoryScene");
    EXPECT_EQ(PrefUtils::loadDay(), 3);
    EXPECT_TRUE(log.contains(LogLevel::Error, "setDirectDay:five"));
}

TEST_F(StoryScene, ADreamWithoutRowsForTheProgressWaits) {
    // Progress 9 matches no mode in the table. It must be set before dream(), because the rows are
    // picked when the scene starts.
    ScenarioDirector::currentScenario->progress = 9;
    dream();
    EXPECT_TRUE(story().listWiki.empty());
    tap();
    driver.advance(1);
    EXPECT_EQ(shownText(), "");
    EXPECT_EQ(sceneName(), "StoryScene");
}

TEST_F(StoryScene, TheOptionPanelStopsTimeOffersTitleSoundLogAndCloseAndHoldsTheDream) {
    dream();
    readLine();
    EXPECT_FALSE(shown("Canvas/OptionDialog"));
    click("Canvas/BtnOption");
    ASSERT_TRUE(shown("Canvas/OptionDialog"));
    EXPECT_EQ(world.time().timeScale, 0);
    EXPECT_FALSE(shown("Canvas/OptionDialog/BtnGallary"));
    EXPECT_FALSE(shown("Canvas/OptionDialog/BtnDrawStop"));
    for (const char* button : {"BtnTitle", "BtnSound", "BtnLog", "BtnClose"})
        EXPECT_TRUE(shown(std::string("Canvas/OptionDialog/") + button)) << button;

    // The line has been fully written by now, so a tap that got through would start the next row
    // and change the text at once. The same tap after closing does so, which shows that the panel
    // was what held it back.
    const std::string before = shownText();
    tap();
    EXPECT_EQ(shownText(), before) << "a tap beside the open panel is not a tap on the dream";
    click("Canvas/OptionDialog/BtnSound");
    EXPECT_TRUE(shown("Canvas/AudioDialog"));
    click("Canvas/AudioDialog/Window/BtnCancel");
    click("Canvas/OptionDialog/BtnClose");
    EXPECT_FALSE(shown("Canvas/OptionDialog"));
    // The time scale must return to 1 on closing; otherwise the readLine() below would not move
    // the dream's clock.
    EXPECT_EQ(world.time().timeScale, 1);
    tap();
    readLine();
    EXPECT_NE(shownText(), before);
}

}  // namespace
}  // namespace corvane
