// The scenario director: which scenario follows the saved one, where every cut list and table is
// read from, the continue condition, and the picture's reaction to a drawing.
#include <gtest/gtest.h>

#include "engine/log/Log.hpp"
#include "game/core/DebugDefine.hpp"
#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

// The tests call the scenario director's static functions against CSV files that the fixture
// writes under Scenario/. SetUp loads the list for day 1, round 1, and the tests build on that
// list. Each test then changes a saved day, a continue count or the current picture, calls a
// loader, and compares the val01 texts of the cuts it returns. The director, the saved values and
// the game manager's fields are shared static state, so the steps within a test depend on their
// order.
class ScenarioDirectorTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        ASSERT_TRUE(ScenarioDirector::loadCurrentScenario(1, 1));
    }
    static std::vector<std::string> texts(const ScenarioDirector::CutList& list) {
        std::vector<std::string> out;
        for (const CutInfoEntity& cut : list) out.push_back(cut.val01);
        return out;
    }
    // A one-line cut list whose text names where it was written.
    void writeList(const std::string& path) {
        // The text repeats the path without the Scenario/ prefix and the .csv ending, so a loader
        // that opened a different folder cannot return the expected text.
        write("Scenario/" + path + ".csv",
              "type,val01,val02,val03,skipStop,auto,memo,continue\nplayer_text," + path + ",,,,,\n");
    }
};

TEST_F(ScenarioDirectorTest, TheScenarioAfterTheSavedOneIsPlayedAndTheListWraps) {
    struct Case {
        const char* endScenario;
        const char* played;
    };
    // An empty id starts at the first scenario, each known id leads to the next, and d01_s3, the
    // last, leads back to d01_s1. An id missing from the list, such as "zz", also gives the first
    // scenario instead of a failure.
    const Case cases[] = {
        {"", "d01_s1"}, {"d01_s1", "d01_s2"}, {"d01_s2", "d01_s3"}, {"d01_s3", "d01_s1"}, {"zz", "d01_s1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endScenario);
        ASSERT_TRUE(ScenarioDirector::getCutListForSave(c.endScenario));
        EXPECT_EQ(ScenarioDirector::getCurrentScenario()->scenarioId, c.played);
        // The director keeps the scenario object and the loaded id as two answers, and both have
        // to move to the same scenario.
        EXPECT_EQ(ScenarioDirector::loadedScenarioId(), c.played);
    }
}

TEST_F(ScenarioDirectorTest, NoIndexRowKeepsTheEarlierList) {
    // A failed load returns false without clearing anything, so the three scenarios from SetUp
    // must still be there.
    EXPECT_FALSE(ScenarioDirector::loadCurrentScenario(9, 9));
    EXPECT_EQ(ScenarioDirector::getScenarioList().size(), 3u);
}

TEST_F(ScenarioDirectorTest, EveryCutListIsReadFromItsFolder) {
    // Day 3 and round 2 become d03/r02, padded to two digits. They differ from each other and from
    // the day and round in SetUp, so swapped or ignored values give a wrong path.
    PrefUtils::saveDay(3);
    PrefUtils::saveRound(2);
    writeList("Cut/d03/r02/cut/cut_s1");
    // This call has to come before the loaders below, because the draw number it sets becomes the
    // 01 in cut_draw01.
    ASSERT_TRUE(ScenarioDirector::getCutListForSave(""));  // draw 1
    struct Case {
        const char* path;
        std::function<ScenarioDirector::CutList()> load;
    };
    // Some loaders add a subfolder themselves: "c1" gains cut/ and "r5" gains reaction/m01/.
    // Others take it in the argument, as with "event/e1". The two under Cut/common leave out the
    // day and round.
    const Case cases[] = {
        {"Cut/d03/r02/cut/c1", [] { return ScenarioDirector::loadCutFileForDay("c1"); }},
        {"Cut/d03/r02/draw/cut_draw01", [] { return ScenarioDirector::loadCutFileForDrawStart(); }},
        {"Cut/d03/r02/reaction/m01/r5", [] { return ScenarioDirector::loadReactionCutFileForDay("r5"); }},
        {"Cut/d03/r02/event/e1", [] { return ScenarioDirector::loadCurrentCutListFile("event/e1"); }},
        {"Cut/common/cut/dead", [] { return ScenarioDirector::loadCommonCutListFile("dead"); }},
        {"Cut/common/event/e2", [] { return ScenarioDirector::loadCommonEventCutListFile("event/e2"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        writeList(c.path);
        EXPECT_EQ(texts(c.load()), std::vector<std::string>{c.path});
    }
    write("Scenario/Cut/d03/r02/reaction/m01/reaction.csv",
          "id,memo,state,conditionflagList,triggerItemId,colorId,positionId,resultState,resultflagList,cutId\n"
          "r1,,,,,,,,,r5\n");
    // A row whose condition columns are all empty still counts as a reaction.
    ASSERT_EQ(ScenarioDirector::loadReactionListFile().size(), 1u);
    // The path ends in a slash, so a subfolder or file name can be appended directly.
    EXPECT_EQ(ScenarioDirector::getCurrentCutPath(), "Cut/d03/r02/");
}

TEST_F(ScenarioDirectorTest, TheDeveloperSwitchWritesEachCutFileToThePlayLog) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        DebugDefine::PLAY_LOG_SHOW_FILE = on;
        // The log outlives a pass of the loop, so it is emptied first and the size then shows what
        // this one load added.
        GameManager::logList.clear();
        ScenarioDirector::loadCutFileForDay("cut_s1");
        ASSERT_EQ(GameManager::logList.size(), on ? 1u : 0u);
        if (on) {
            EXPECT_EQ(GameManager::logList[0].type, CutInfoEntity::DEBUG_TYPE_SHOW_FILE);
            EXPECT_EQ(GameManager::logList[0].val01, "Scenario/Cut/d01/r01/cut/cut_s1");
        }
    }
}

TEST_F(ScenarioDirectorTest, EachLoadKeepsTheCutsTheContinueCountAdmits) {
    // The count is applied at each load, not once per file: the same cut_s3 gives one cut at count
    // 1 and two at count 0.
    GameManager::continueCnt = 1;
    EXPECT_EQ(texts(ScenarioDirector::loadCutFileForDay("cut_s3")), std::vector<std::string>{"Third scenario."});
    GameManager::continueCnt = 0;
    EXPECT_EQ(texts(ScenarioDirector::loadCutFileForDay("cut_s3")),
              (std::vector<std::string>{"Third scenario.", "Only before a continue."}));
}

TEST_F(ScenarioDirectorTest, TheFirstMatchingReactionRowDecidesAndItsResultIsApplied) {
    // The reaction calls below pass just an item, a colour and a position, so the scenario has to
    // be chosen here first.
    ASSERT_TRUE(ScenarioDirector::getCutListForSave(""));
    struct Drawing {
        const char* item;
        const char* color;
        const char* position;
    };
    // In played, nullopt means that no row matched, while an empty vector means that a row matched
    // and gave no cuts. The std::less<> is part of the map's type and has to agree with flagTable
    // for the comparison to compile.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        Drawing drawing;
        std::optional<std::vector<std::string>> played;
        const char* stateAfter;
        std::map<std::string, std::string, std::less<>> flagsAfter;
    };
    const auto state = [](const char* s) { return [s] { ScenarioDirector::setCurrentPictureInfoState(s); }; };
    // The second and third cases draw the same blue key at the Desk. It gets no reaction on a
    // fresh picture, but plays a list once the apple reaction has run.
    const std::vector<Case> cases = {
        {"two rows match: the upper one",
         [] {},
         {"cup", "red", "Desk"},
         std::vector<std::string>{},
         "full",
         {{"eat", "1"}}},
        {"a condition on a flag the picture lacks", [] {}, {"key", "blue", "Desk"}, std::nullopt, "", {}},
        {"the flag a previous reaction stored",
         [] { ASSERT_TRUE(ScenarioDirector::getCutListForReaction("apple", "red", "Hand")); },
         {"key", "blue", "Desk"},
         std::vector<std::string>{"The girl is calm."},
         "",
         {{"door", "open"}}},
        {"a state takes any drawing",
         state("hungry"),
         {"stone", "gray", "Floor"},
         std::vector<std::string>{"The cup is fast."},
         "hungry",
         {}},
        {"the saved last item in its saved colour",
         [] {
             PrefUtils::saveLastItemSave("ring");
             // The colour is stored per item, so the ring has to be saved both as the last item
             // and with its own colour.
             PrefUtils::saveItemSaveColor("ring", "gold");
         },
         {"ring", "gold", "Anywhere"},
         std::vector<std::string>{"The cup is fast."},
         "",
         {}},
        {"the saved last item in another colour",
         [] {
             PrefUtils::saveLastItemSave("ring");
             PrefUtils::saveItemSaveColor("ring", "gold");
         },
         {"ring", "red", "Anywhere"},
         std::nullopt,
         "",
         {}},
        {"a state is matched exactly", state("Hungry"), {"stone", "gray", "Floor"}, std::nullopt, "Hungry", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh picture. Otherwise the "full" state and the eat flag of the
        // first case would leak into the second, which expects both to be empty.
        ScenarioDirector::startPicutureBattle();
        c.arrange();
        const std::optional<ScenarioDirector::CutList> list =
            ScenarioDirector::getCutListForReaction(c.drawing.item, c.drawing.color, c.drawing.position);
        // Stopping here on a mismatch keeps the next step from reading an empty played.
        ASSERT_EQ(list.has_value(), c.played.has_value());
        if (list) {
            EXPECT_EQ(texts(*list), *c.played);
        }
        // This is checked without a match too: a drawing that gets no reaction must leave the
        // state as it was, like "Hungry" in the last case.
        const ScenarioDirector::CurrentPictureInfo& info = *ScenarioDirector::GetCurrentPictureInfo();
        EXPECT_EQ(info.state, c.stateAfter);
        EXPECT_EQ(info.flagTable, c.flagsAfter);
    }
}

TEST_F(ScenarioDirectorTest, PictureOperationsDoNothingOutsideABattle) {
    ScenarioDirector::initPicutureInfo();
    ScenarioDirector::setCurrentPictureInfoState("x");
    ScenarioDirector::addCurrentPictureInfoWinCnt(1);
    ScenarioDirector::addCurrentPictureInfoTurnCnt(1);
    EXPECT_EQ(ScenarioDirector::GetCurrentPictureInfo(), nullptr);
    // Zero wins would satisfy a target of 0, so false here shows that a missing picture counts as
    // no win at all.
    EXPECT_FALSE(ScenarioDirector::isWin(0));
    ScenarioDirector::startPicutureBattle();
    ScenarioDirector::addCurrentPictureInfoWinCnt(5);
    EXPECT_TRUE(ScenarioDirector::isWin(5));
    // Reaching the target is enough, so 5 wins pass 5 but not 6. Had the win added before the
    // battle been kept, 1 + 5 would make this true.
    EXPECT_FALSE(ScenarioDirector::isWin(6));
}

}  // namespace
}  // namespace corvane
