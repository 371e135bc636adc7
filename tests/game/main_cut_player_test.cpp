// The cut player on the fixed clock: every cut type, automatic chains, the taps that complete a
// reveal and then clear it, balloons, pauses, branches, the story image, the end of a list, and
// what holds or stops the story.
#include <gtest/gtest.h>

#include <functional>

#include "engine/log/Log.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/core/DebugDefine.hpp"
#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

// Tests here start with the opening already played, so the first list a test plays is its own. A
// test hands over a list with play, moves the clock through driver, taps with tapStory, and reads
// the result from the panel text, the log or the audio sources. Several tests play lists in a loop
// on one scene, so each round has to leave nothing behind that would change the next.
class CutPlayerTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        startPastOpening();
    }

    // The single frame after playCut lets work that waits for an update begin, yet is too short to
    // finish a reveal of more than a few characters. Tests that need the state before any frame
    // has run call playCut directly.
    void play(std::vector<CutInfoEntity> list) {
        mc->playCut(std::move(list), "");
        driver.frames(1);
    }
    // Plays out the current reveal so that the next tap moves on.
    void readThrough() { driver.advance(3); }

    // Reduces the log to pairs of type and text, so that a whole run compares with one expected
    // vector. The log is static and outlives a single list: a test either clears it first or looks
    // only at its last entry.
    std::vector<std::pair<std::string, std::string>> playLog() const {
        std::vector<std::pair<std::string, std::string>> entries;
        for (const CutInfoEntity& e : GameManager::logList) entries.emplace_back(e.type, e.val01);
        return entries;
    }
    // Any of the effect sources may carry the sound, so all are searched. The clip name alone is
    // not enough, because a source can hold a clip without playing it.
    bool seSounding(const std::string& clip) const {
        for (const AudioSource* source : audio->_seSourceList)
            if (source->clipName() == clip && source->isPlaying()) return true;
        return false;
    }
};

// Every case goes through the same steps: the optional preparation, the cut followed by a waiting
// line, the check after one frame, and then proof that time alone does not move on while a tap
// does. The type the player does not know takes the same path, so it too must wait for a tap
// rather than stall the list.
TEST_F(CutPlayerTest, EachCutTypeDoesItsWorkAndWaitsForATap) {
    struct Case {
        const char* what;
        CutInfoEntity cut;
        std::function<void()> before;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"a plain line", makeCut("player_text", "Hello there"), nullptr,
         [this] {
             EXPECT_EQ(panelText(), "Hello there");
             EXPECT_EQ(playLog().back(), std::make_pair(std::string("player_text"), std::string("Hello there")));
         }},
        {"an object line", makeCut("player_text", "A clock", "obj"), nullptr,
         [this] { EXPECT_EQ(panelText(), "※A clock"); }},
        {"a thought", makeCut("player_text", "Odd", "think"), nullptr, [this] { EXPECT_EQ(panelText(), "(Odd"); }},
        {"a sketch", makeCut("player_text", "unseen", "sketch"), nullptr, [this] { EXPECT_EQ(panelText(), ""); }},
        {"the picture's line", makeCut("player_text", "I see you", "picture"), nullptr,
         [this] {
             EXPECT_EQ(panelText(), "I see you");
             // The third argument picks the speaker, and the log stores the type derived from it:
             // a player_text cut with "picture" is logged as picture_text, although its text still
             // goes to the panel.
             EXPECT_EQ(playLog().back().first, "picture_text");
         }},
        {"a friend's line", makeCut("player_text", "Hey", "friend"), nullptr,
         [this] { EXPECT_EQ(playLog().back().first, "friend_text"); }},
        {"the old man in the panel", makeCut("player_text", "Hm", "old"), nullptr,
         [this] { EXPECT_EQ(playLog().back().first, "old_text"); }},
        {"music", makeCut("bgm", "Theme"), nullptr,
         [this] {
             EXPECT_EQ(music(*audio), "Theme playing");
             // The cut says nothing about looping, so the loop flag has to come from the way the
             // bgm type is handled.
             EXPECT_TRUE(audio->_bgmSource->loop());
         }},
        {"music stops", makeCut("bgm", "stop"), [this] { audio->PlayBGM("Theme", 0.9f, true); },
         [this] { EXPECT_EQ(music(*audio), "Theme silent"); }},
        {"a sound", makeCut("se", "Knock"), nullptr, [this] { EXPECT_TRUE(seSounding("Knock")); }},
        {"a type the player does not know", makeCut("memo", "ignored"), nullptr, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Most cases have no preparation, and calling an empty std::function throws, so it is
        // tested first. The check is called without a test and must therefore be given in every
        // case, if only as an empty lambda.
        if (c.before) c.before();
        play({c.cut, makeCut("player_text", "Next")});
        c.check();
        // Three seconds outlast the longest line of the table: at 0.05 s a character, the 11
        // characters of "Hello there" take 0.55 s. The tap that follows therefore moves on instead
        // of completing a reveal.
        readThrough();
        EXPECT_NE(panelText(), "Next") << "a cut that is not automatic waits";
        tapStory();
        EXPECT_EQ(panelText(), "Next");
        // Reading "Next" and tapping once more ends the list, so the next case does not start in
        // the middle of this one.
        readThrough();
        tapStory();
    }
}

TEST_F(CutPlayerTest, AutomaticCutsChainUntilTheFirstThatWaits) {
    // Starting past the opening may already have logged lines, and the comparison below covers the
    // whole log.
    GameManager::logList.clear();
    play({autoCut("player_text", "One"), autoCut("se", "Knock"), autoCut("player_text", "Two"),
          makeCut("player_text", "Three"), makeCut("player_text", "Four")});
    EXPECT_EQ(panelText(), "Three");
    EXPECT_TRUE(seSounding("Knock"));
    // The sound is missing from the expected log although it played: of these cuts only the lines
    // of text are recorded.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"player_text", "One"}, {"player_text", "Two"}, {"player_text", "Three"}};
    EXPECT_EQ(playLog(), expected);
    // The index stands one past the last cut that ran. "Three" sits at index 3, so 4 means that it
    // was reached and that "Four" has not started.
    EXPECT_EQ(mc->indexCutList, 4);
}

// Automatic cuts have to be worked off without nesting a call for each one, since 50000 nested
// calls could exhaust the stack. They must not take a frame each either, because play runs only
// one.
TEST_F(CutPlayerTest, ALongAutomaticChainPlaysThroughInOneCall) {
    std::vector<CutInfoEntity> list(50000, autoCut("se", "Knock"));
    list.push_back(makeCut("player_text", "The end of the chain"));
    play(std::move(list));
    EXPECT_EQ(panelText(), "The end of the chain");
    // 50000 sounds and the one waiting line give 50001, again one past the last cut that ran.
    EXPECT_EQ(mc->indexCutList, 50001);
}

// Forty characters at 0.05 s each need 2 s, and play has run one frame, so the first tap is sure
// to land inside the reveal. One tap does one thing: it completes the line or moves on, but not
// both.
TEST_F(CutPlayerTest, TheFirstTapCompletesTheRevealAndTheNextClearsAndMovesOn) {
    play({makeCut("player_text", std::string(40, 'x')), makeCut("player_text", "After")});
    EXPECT_FALSE(mc->msgPanel->isFinish());
    EXPECT_FALSE(mc->msgPanel->cursolImage->gameObject().activeSelf());
    tapStory();
    EXPECT_TRUE(mc->msgPanel->isFinish()) << "the whole line at once";
    EXPECT_TRUE(mc->msgPanel->cursolImage->gameObject().activeSelf()) << "and the cursor with it";
    EXPECT_EQ(panelText(), std::string(40, 'x'));
    tapStory();
    EXPECT_EQ(panelText(), "After");
    // Completing a line by tap must not carry over. "After" needs 0.25 s of its own and has only
    // just begun when this is checked.
    EXPECT_FALSE(mc->msgPanel->isFinish()) << "the reveal works again for the next line";
}

TEST_F(CutPlayerTest, ARevealTakesItsDurationPerCharacter) {
    struct Case {
        float perChar;
        double seconds;
    };
    for (const Case c : {Case{0.05f, 2}, Case{0.1f, 4}}) {
        SCOPED_TRACE(c.perChar);
        // The duration is set before the list starts, so that the reveal of its first line already
        // uses it.
        mc->msgPanel->setTextDuration(c.perChar);
        play({makeCut("player_text", std::string(40, 'y')), makeCut("player_text", "Next")});
        // The two checks close in on the end from both sides: for the first case the text is still
        // running at about 1.9 s and complete at about 2.05 s. The half second after that covers
        // the cursor's own delay.
        driver.advance(c.seconds - 0.1);
        EXPECT_FALSE(mc->msgPanel->isFinish());
        driver.advance(0.15);
        EXPECT_TRUE(mc->msgPanel->isFinish());
        EXPECT_FALSE(mc->msgPanel->cursolImage->gameObject().activeSelf()) << "the cursor follows half a second later";
        driver.advance(0.5);
        EXPECT_TRUE(mc->msgPanel->cursolImage->gameObject().activeSelf());
    }
}

// In val02 a place is written x_y_z, and the balloon stands 0.5 nearer in z than written: "1_6_0"
// ends at z −0.5 and "2_3_4" at 3.5. An empty val02 gives the default place, and DeadZoom gives a
// lower one with scale 0.7, at y 4 for girl_text but y 3 for old_text. A number in val03 sets the
// scale. "Normal" keeps the default place but gives an old_text balloon the girl's frame.
TEST_F(CutPlayerTest, BalloonsTakeTheirPlaceScaleAndFrameFromTheCut) {
    struct Case {
        const char* type;
        const char* val02;
        const char* val03;
        glm::vec3 target;
        float scale;
        bool girlFrame;
    };
    const Case cases[] = {
        {"girl_text", "", "", {0, 5, -0.5f}, 1, true},
        {"girl_text", "DeadZoom", "", {0, 4, -0.5f}, 0.7f, true},
        {"girl_text", "1_6_0", "1.5", {1, 6, -0.5f}, 1.5f, true},
        {"girl_text", "", "0.5", {0, 5, -0.5f}, 0.5f, true},
        {"girl_text", "-2_3_1", "", {-2, 3, 0.5f}, 1, true},
        {"old_text", "", "", {0, 5, -0.5f}, 1, false},
        {"old_text", "DeadZoom", "", {0, 3, -0.5f}, 0.7f, false},
        {"old_text", "Normal", "", {0, 5, -0.5f}, 1, true},
        {"old_text", "2_3_4", "2", {2, 3, 3.5f}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.val02 + " " + c.val03);
        GameManager::logList.clear();
        play({makeCut(c.type, "Hi", c.val02, c.val03), makeCut("player_text", "Next")});
        MsgBallon* balloon = mc->currentMsgBallon.get();
        ASSERT_NE(balloon, nullptr);
        EXPECT_EQ(balloon->textMsg->text, "") << "the text waits for the pop-in";
        // The pop-in takes 0.2 s, so after 0.25 s place and scale have reached their final values
        // and can be compared closely.
        driver.advance(0.25);
        const Transform& t = balloon->transform();
        EXPECT_NEAR(glm::distance(t.position(), c.target), 0, 1e-4);
        EXPECT_NEAR(glm::distance(t.localScale(), glm::vec3(c.scale, c.scale, 1)), 0, 1e-4);
        EXPECT_EQ(balloon->imgGirl->gameObject().activeSelf(), c.girlFrame);
        EXPECT_EQ(balloon->imgOld->gameObject().activeSelf(), !c.girlFrame);
        EXPECT_EQ(balloon->textMsg->text, "Hi");
        EXPECT_EQ(playLog().back(), std::make_pair(std::string(c.type), std::string("Hi")));
        // This gives the text time to complete. During the reveal the tap below would only finish
        // the text and leave the balloon standing.
        driver.advance(0.5);
        // The handle is made before the tap because it turns false once its object is destroyed.
        // The raw pointer cannot tell, and must not be used after the tap.
        const Ref<MsgBallon> kept(balloon);
        tapStory();
        EXPECT_FALSE(kept) << "the next tap destroys a balloon that does not delete itself";
        EXPECT_EQ(panelText(), "Next");
        readThrough();
        tapStory();
    }
}

// At 0.3 s the pop-in of 0.2 s is over and the long text has just begun, so the first tap falls
// inside the balloon's reveal. A balloon then follows the same rule as the panel: complete first,
// move on with the next tap.
TEST_F(CutPlayerTest, ATapDuringABalloonsRevealCompletesItAndTheNextDestroysIt) {
    play({makeCut("girl_text", "A much longer line for the balloon"), makeCut("player_text", "Next")});
    driver.advance(0.3);
    const Ref<MsgBallon> balloon = mc->currentMsgBallon;
    ASSERT_TRUE(balloon);
    EXPECT_FALSE(balloon->isFinish());
    tapStory();
    ASSERT_TRUE(balloon) << "the first tap only completes the text";
    EXPECT_TRUE(balloon->isFinish());
    tapStory();
    EXPECT_FALSE(balloon);
    EXPECT_EQ(panelText(), "Next");
}

TEST_F(CutPlayerTest, AnAutoDeleteBalloonIsGoneAfterItsTimeAndSurvivesTaps) {
    // This balloon is made directly and not by a cut, and the list is started afterwards. The tap
    // therefore belongs to the panel's line while the balloon is still up.
    mc->showPictureMsg("Bye", glm::vec3{0, 5, 0});
    const Ref<MsgBallon> balloon = mc->currentMsgBallon;
    play({makeCut("player_text", "Meanwhile"), makeCut("player_text", "Next")});
    driver.advance(1);
    tapStory();
    EXPECT_EQ(panelText(), "Next");
    EXPECT_TRUE(balloon) << "a tap leaves an auto-delete balloon alone";
    // The subtraction takes off the frames already spent since the balloon appeared, so the check
    // falls at about 4.6 s of its life. The whole life is 0.2 + 4 + 0.5 = 4.7 s, which the next
    // 0.15 s pass.
    driver.frames(driver.framesFor(4.6) - 62);
    EXPECT_TRUE(balloon);
    driver.advance(0.15);
    EXPECT_FALSE(balloon) << "0.2 s pop-in, 4 s to read, 0.5 s fade";
}

// The length of a pause is in milliseconds: 1500 is still running after 0.5 + 0.8 = 1.3 s and over
// after 1.55 s. The tap at half a second must neither shorten the wait nor be kept and carried out
// at its end.
TEST_F(CutPlayerTest, APauseHoldsTheStoryAndAutomaticOnesGoOnByThemselves) {
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "automatic" : "waiting");
        play({makeCut("pause", "1500", "", "", automatic), makeCut("player_text", "Later")});
        EXPECT_TRUE(mc->eventPause);
        driver.advance(0.5);
        tapStory();
        driver.advance(0.8);
        EXPECT_NE(panelText(), "Later") << "taps during the wait do nothing";
        driver.advance(0.25);
        EXPECT_FALSE(mc->eventPause);
        // Both kinds hold the story equally long and differ only in what follows: an automatic
        // pause starts the next cut itself, the other shows the cursor and leaves the step to a
        // tap.
        if (automatic) {
            EXPECT_EQ(panelText(), "Later");
        } else {
            EXPECT_NE(panelText(), "Later");
            EXPECT_TRUE(mc->msgPanel->cursolImage->gameObject().activeSelf()) << "the cursor asks for a tap";
            tapStory();
            EXPECT_EQ(panelText(), "Later");
        }
        readThrough();
        tapStory();
    }
}

// Adds nothing to the fixture; the separate name groups the branch tests into a suite of their
// own.
class BranchTest : public CutPlayerTest {};

// A condition is written KIND:argument, and DRAWFLAG takes a second argument for the value. When
// it holds, the list from the target folder replaces the current one. When it does not, or the
// kind is unknown, the automatic cut chains on to "Straight on."
TEST_F(BranchTest, EachKindBranchesToItsFolderOnlyWhenItHolds) {
    struct Case {
        const char* what;
        const char* condition;
        const char* target;
        std::function<void()> arrange;
        const char* shown;  // the first line after the branch cut
    };
    const auto battle = [](const char* state, std::map<std::string, std::string> flags) {
        // The returned function runs only later, when its case comes up, so it holds copies of the
        // state and the flags; references to the parameters would dangle by then. It starts the
        // battle before touching the picture info, because that info belongs to a battle.
        return [state, flags] {
            ScenarioDirector::startPicutureBattle();
            ScenarioDirector::GetCurrentPictureInfo()->state = state;
            for (const auto& [k, v] : flags) ScenarioDirector::GetCurrentPictureInfo()->flagTable[k] = v;
        };
    };
    const std::vector<Case> cases = {
        {"an item not held", "ITEM_NOT:key", "open", [] {}, "The door opens."},
        {"an item held", "ITEM_NOT:key", "open", [] { PrefUtils::saveItemHave("key", true); }, "Straight on."},
        {"a scene flag set", "FLAG:lamp", "flagged", [this] { mc->sceneFlagManager->setFlag("lamp", true); },
         "The flag was up."},
        {"a scene flag not set", "FLAG:lamp", "flagged", [] {}, "Straight on."},
        {"the picture's state", "STATE:calm", "calm", battle("calm", {}), "The girl is calm."},
        {"another state", "STATE:calm", "calm", battle("angry", {}), "Straight on."},
        {"a picture flag with its value", "DRAWFLAG:cup:fast", "fast", battle("", {{"cup", "fast"}}),
         "The cup is fast."},
        {"a picture flag with another value", "DRAWFLAG:cup:fast", "fast", battle("", {{"cup", "slow"}}),
         "Straight on."},
        {"a picture flag missing", "DRAWFLAG:cup:fast", "fast", battle("", {}), "Straight on."},
        {"a kind the player does not know", "WEATHER:rain", "open", [] {}, "Straight on."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The held item, the scene flag and the picture's battle all outlast a case. They are put
        // back before each one, so that only what arrange does can make the condition true.
        PrefUtils::saveItemHave("key", false);
        mc->sceneFlagManager->setFlag("lamp", false);
        ScenarioDirector::initPicutureInfo();
        c.arrange();
        play({autoCut("if", c.condition, c.target), makeCut("player_text", "Straight on."),
              makeCut("player_text", "Still the first list.")});
        EXPECT_EQ(panelText(), c.shown);
        readThrough();
        tapStory();
        // The text is compared as std::string because comparing two const char pointers would
        // compare addresses.
        if (std::string(c.shown) != "Straight on.") {
            EXPECT_NE(panelText(), "Still the first list.") << "the rest of the first list is dropped";
        } else {
            EXPECT_EQ(panelText(), "Still the first list.");
            // In this path the first list is still open, so it is read to its end before the next
            // case begins.
            readThrough();
            tapStory();
        }
    }
}

// Here the automatic flag matters only when the condition fails. A true condition goes into the
// branch within the same call, while a false one stops at the cut until a tap.
TEST_F(BranchTest, ABranchThatIsNotAutomaticBranchesAtOnceOrWaitsForATap) {
    play({makeCut("if", "ITEM_NOT:key", "open"), makeCut("player_text", "Straight on.")});
    EXPECT_EQ(panelText(), "The door opens.") << "true: it branched at once";
    readThrough();
    tapStory();
    // ITEM_NOT holds while the item is missing, so saving the key turns the same condition false.
    PrefUtils::saveItemHave("key", true);
    play({makeCut("if", "ITEM_NOT:key", "open"), makeCut("player_text", "Straight on.")});
    EXPECT_NE(panelText(), "Straight on.");
    tapStory();
    EXPECT_EQ(panelText(), "Straight on.");
}

// The broken cuts are all automatic, so a success would bring up "Next" within the same call. That
// it stays away shows that an error stops the chain, and the tap afterwards shows that the list
// was kept and the index had moved past the bad cut.
TEST_F(BranchTest, MalformedCutsAreLoggedAndDoNotChainOn) {
    struct Case {
        const char* what;
        CutInfoEntity cut;
        const char* logged;
        // Off by default; the picture flag case turns it on so that the missing value is what
        // fails, and not the missing battle.
        bool inBattle = false;
    };
    const Case cases[] = {
        {"a condition without a colon", autoCut("if", "ITEM_NOT", "open"), "KIND:argument"},
        {"a picture flag without its value", autoCut("if", "DRAWFLAG:cup", "fast"), "DRAWFLAG:flag:value", true},
        {"a state outside a picture battle", autoCut("if", "STATE:calm", "calm"), "outside a picture battle"},
        {"a pause that is not a number", autoCut("pause", "soon"), "milliseconds"},
        {"a balloon place that is not three numbers", autoCut("girl_text", "Hi", "1_x_0"), "x_y_z"},
        {"a balloon scale that is not a number", autoCut("old_text", "Hi", "1_2_3", "big"), "balloon scale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.inBattle)
            ScenarioDirector::startPicutureBattle();
        else
            ScenarioDirector::initPicutureInfo();
        // Each case gets a fresh capture, so a message from an earlier case cannot satisfy its
        // check.
        LogCapture log;
        play({c.cut, makeCut("player_text", "Next")});
        EXPECT_TRUE(log.contains(LogLevel::Error, c.logged));
        EXPECT_NE(panelText(), "Next") << "a failed automatic cut does not chain";
        tapStory();
        EXPECT_EQ(panelText(), "Next") << "the next tap goes on";
        readThrough();
        tapStory();
    }
}

TEST_F(CutPlayerTest, AStoryImageFadesInOverOneSecondAndThenGoesOnByItself) {
    // playCut is called without the extra frame of play, so the image is still exactly black when
    // its first colour is read.
    mc->playCut({makeCut("image", "hall"), makeCut("player_text", "After the image")}, "");
    Image& image = *mc->storyImage;
    EXPECT_TRUE(image.gameObject().activeSelf());
    EXPECT_EQ(image.sprite, "Textures/Story/hall");
    EXPECT_EQ(image.color(), Color::black());
    // Half-way only a wide range is checked, which leaves the curve of the fade open: it must have
    // begun and must not be done.
    driver.advance(0.5);
    EXPECT_GT(image.color().r, 0.2f);
    EXPECT_LT(image.color().r, 0.95f);
    EXPECT_NE(panelText(), "After the image");
    driver.advance(0.55);
    EXPECT_EQ(image.color().r, 1.0f);
    EXPECT_GE(image.color().a, 1.0f);
    EXPECT_EQ(panelText(), "After the image") << "the fade resumes the story, not automatic as it is";
    readThrough();
    tapStory();

    // The word "close" is a command and not the name of a picture: it hides the image at once. The
    // 1.5 s below are longer than the fade of an opening image, so a resume by a fade would show
    // up.
    play({makeCut("image", "close"), makeCut("player_text", "Closed")});
    EXPECT_FALSE(image.gameObject().activeSelf());
    driver.advance(1.5);
    EXPECT_NE(panelText(), "Closed") << "closing waits for a tap";
    tapStory();
    EXPECT_EQ(panelText(), "Closed");
}

// While a list plays, the play button is up and the menu and the touch panel are off. At the end
// the button goes in both cases, but the other two come back only outside a battle.
TEST_F(CutPlayerTest, TheEndOfAListHandsTheRoomsBackOnlyOutsideAPictureBattle) {
    for (const bool battle : {false, true}) {
        SCOPED_TRACE(battle ? "in a picture battle" : "outside one");
        if (battle) ScenarioDirector::startPicutureBattle();
        play({makeCut("player_text", "Last line")});
        EXPECT_TRUE(mc->PlayButton->gameObject().activeSelf());
        EXPECT_FALSE(mc->menuCmdPanel->gameObject().activeSelf());
        EXPECT_FALSE(mc->touchPanel->gameObject().activeSelf());
        readThrough();
        tapStory();
        EXPECT_FALSE(panelShown());
        EXPECT_FALSE(mc->PlayButton->gameObject().activeSelf());
        EXPECT_EQ(mc->menuCmdPanel->gameObject().activeSelf(), !battle);
        EXPECT_EQ(mc->touchPanel->gameObject().activeSelf(), !battle);
        // The battle is static state, so it is ended here before the next round or test can see
        // it.
        ScenarioDirector::initPicutureInfo();
    }
}

// Both cuts run inside the call that starts the list, so opening and closing fall together. The
// closing has to come last, or the rooms would stay shut with no cut left to tap through.
TEST_F(CutPlayerTest, AListOfAutomaticCutsThatEndsAtOnceStillHandsTheRoomsBack) {
    play({autoCut("se", "Knock"), autoCut("event", "unclearMsgPanel")});
    EXPECT_TRUE(mc->menuCmdPanel->gameObject().activeSelf());
    EXPECT_TRUE(mc->touchPanel->gameObject().activeSelf());
    EXPECT_FALSE(mc->PlayButton->gameObject().activeSelf());
}

TEST_F(CutPlayerTest, TapsWhileAnEventSequencePlaysAreIgnoredAndLogged) {
    // The ignored tap is logged at debug level, so that level has to be let through before the
    // capture can see it.
    DebugDefine::LOG_LEVEL = LogLevel::Debug;
    play({makeCut("event", "cameraUpPicture"), makeCut("player_text", "After the move")});
    LogCapture log;
    driver.advance(0.4);
    tapStory();
    EXPECT_TRUE(log.contains(LogLevel::Debug, "event playing"));
    // The event was cut 0, so the index is already 1 while it plays; a tap that got through would
    // have made it 2.
    EXPECT_EQ(mc->indexCutList, 1) << "the tap changed nothing";
    driver.advance(0.7);
    EXPECT_EQ(panelText(), "After the move") << "the handler's resume step goes on";
    EXPECT_NEAR(glm::distance(mc->camera->transform().position(), glm::vec3(0, 0, -10)), 0, 1e-4);
}

// The scene change begins inside the list's only cut, and the list ends right after it. The end
// must respect the pending change, or the player could open the menu or tap the rooms during the
// fade.
TEST_F(CutPlayerTest, ASceneChangeDuringAListKeepsTheRoomsClosedAtItsEnd) {
    play({autoCut("event", "goMessageScene")});
    EXPECT_TRUE(mc->moveSceneFlag);
    EXPECT_FALSE(mc->menuCmdPanel->gameObject().activeSelf()) << "the end of the list does not bring the menu back";
    EXPECT_FALSE(mc->touchPanel->gameObject().activeSelf());
    driver.advance(0.45);
    EXPECT_TRUE(world.isSceneLoaded("MainScene"));
    driver.advance(0.1);
    EXPECT_TRUE(world.isSceneLoaded("MessageScene")) << "after a fade of 0.5 s";
}

}  // namespace
}  // namespace corvane
