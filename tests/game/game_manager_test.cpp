// The running game's state: life, the play log, dead-end completion, furthest progress, colours
// and the tables it loads.
#include <gtest/gtest.h>

#include "engine/log/Log.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game_data_fixture.hpp"

namespace corvane {
namespace {

// Drives GameManager's static state directly and reads results from its fields or, for saved
// values, through PrefUtils and the installed store. Rows of a table share those statics and that
// store, so a row first writes what its result depends on, or empties the store. The loading cases
// write small CSV files under the content root before they call a loader. Cases that install
// another store or director hook put the former one back themselves.
class GameManagerTest : public GameDataTest {
protected:
    // Replaces the table instead of adding to it, so rows from an earlier call cannot change the
    // percentage. The entries carry just an id; their other fields keep their defaults.
    void deadEnds(const std::vector<std::string>& ids) {
        GameManager::listDead.clear();
        for (const std::string& id : ids) {
            DeadEntity d;
            d.id = id;
            GameManager::listDead.push_back(d);
        }
    }
    // Reduces the log to type and first value, the two fields addLog fills from its arguments, so
    // that a whole log can be compared at once.
    std::vector<std::pair<std::string, std::string>> logEntries() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const CutInfoEntity& e : GameManager::logList) out.emplace_back(e.type, e.val01);
        return out;
    }
};

TEST_F(GameManagerTest, LifeStaysWithinZeroAndTheMaximum) {
    struct Case {
        int start;
        char op;
        int amount;
        int expected;
    };
    // Results stay within 0 and 5 for all three operations, also with negative amounts: damage of
    // -3 at 4 would be 7 and stops at 5, and life of -9 at 2 stops at 0. For 's' the start value
    // has no effect.
    const std::vector<Case> cases = {
        {2, 'd', 3, 0}, {1, 'l', 10, 5}, {3, 's', -1, 0}, {3, 's', 7, 5}, {5, 'd', 1, 4},
        {0, 'l', 2, 2}, {4, 'd', -3, 5}, {2, 'l', -9, 0}, {1, 's', 3, 3},
    };
    for (const Case& c : cases) {
        GameManager::playerPower = c.start;
        if (c.op == 'd') GameManager::addDamage(c.amount);
        if (c.op == 'l') GameManager::addLife(c.amount);
        if (c.op == 's') GameManager::setLife(c.amount);
        EXPECT_EQ(GameManager::playerPower, c.expected) << c.start << c.op << c.amount;
    }
}

// Text is compared with the latest entry alone. The first three calls leave one "A" with the type
// of the first, while the "A" at the end is kept because "F" stands between. The short types old,
// friend and picture gain "_text"; the match is case-sensitive, so "Old" passes unchanged.
TEST_F(GameManagerTest, ThePlayLogDropsBackToBackRepeatsAndMapsShortTypes) {
    GameManager::addLog("player_text", "A");
    GameManager::addLog("player_text", "A");
    GameManager::addLog("girl_text", "A");  // the type is not compared
    GameManager::addLog("old", "B");
    GameManager::addLog("friend", "C");
    GameManager::addLog("picture", "D");
    GameManager::addLog("deadend", "E");
    GameManager::addLog("Old", "F");
    GameManager::addLog("player_text", "A");
    using Entries = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(logEntries(), (Entries{{"player_text", "A"},
                                     {"old_text", "B"},
                                     {"friend_text", "C"},
                                     {"picture_text", "D"},
                                     {"deadend", "E"},
                                     {"Old", "F"},
                                     {"player_text", "A"}}));
    GameManager::clearLog();
    EXPECT_TRUE(GameManager::logList.empty());
}

TEST_F(GameManagerTest, DeadEndCompletionLeavesOutTheCommonOne) {
    struct Case {
        int rows;  // including "dead_common"
        int reached;
        int percent;
        bool complete;
    };
    // The percentage is reached * 100 / (rows - 1), cut down to a whole number: 1 of 6 gives 16.
    // The row with 29 of 100 guards the rounding, as 0.29 * 100 in double falls just under 29 and
    // would be cut to 28. With the common row alone there is nothing to reach, so the result is 0
    // percent and yet complete.
    const std::vector<Case> cases = {
        {11, 3, 30, false},   {7, 1, 16, false},  {7, 6, 100, true}, {1, 0, 0, true},
        {101, 29, 29, false}, {11, 7, 70, false}, {2, 0, 0, false},
    };
    for (const Case& c : cases) {
        // Reached flags live in the store by id, so those of the previous row would be counted
        // again without this.
        store.deleteAll();
        std::vector<std::string> ids{"dead_common"};
        // Starts at 1 because "dead_common" is already the first of the rows.
        for (int i = 1; i < c.rows; ++i) ids.push_back("dead_" + std::to_string(i));
        deadEnds(ids);
        PrefUtils::saveDeadHave("dead_common", true);  // reaching it counts for nothing
        for (int i = 1; i <= c.reached; ++i) PrefUtils::saveDeadHave("dead_" + std::to_string(i), true);
        EXPECT_EQ(GameManager::getDeadCompPer(), c.percent) << c.rows << " rows, " << c.reached << " reached";
        EXPECT_EQ(GameManager::isCompleteDead(), c.complete) << c.rows << " rows, " << c.reached << " reached";
    }
    // The last row left the table incomplete, so a true result now can come from the switch alone.
    DebugDefine::DEBUG_DEAD_COMPLETE = true;
    EXPECT_TRUE(GameManager::isCompleteDead());
}

TEST_F(GameManagerTest, SaveMaxProgressKeepsTheFurthestRoundThenDay) {
    struct Case {
        int round, day, maxRound, maxDay;
        int expectRound, expectDay;
    };
    const std::vector<Case> cases = {
        {2, 3, 1, 7, 2, 3},                      // a later round wins even with a lower day
        {1, 3, 1, 5, 1, 5},                      // nothing changes
        {1, 6, 1, 5, 1, 6}, {1, 9, 2, 1, 2, 1},  // an earlier round never counts
        {3, 0, 2, 8, 3, 0},
    };
    for (const Case& c : cases) {
        // All four values are written for each row, since saveMaxProgress may have changed the
        // furthest ones in the row before.
        PrefUtils::saveRound(c.round);
        PrefUtils::saveDay(c.day);
        PrefUtils::saveMaxRound(c.maxRound);
        PrefUtils::saveMaxDay(c.maxDay);
        GameManager::saveMaxProgress();
        EXPECT_EQ(PrefUtils::loadMaxRound(), c.expectRound);
        EXPECT_EQ(PrefUtils::loadMaxDay(), c.expectDay);
        // The saves above leave changes pending, so this also proves a flush in the rows where the
        // furthest progress stays as it was.
        EXPECT_FALSE(store.hasPendingChanges()) << "the store is flushed";
    }
}

TEST_F(GameManagerTest, ColourIdsAreExactAndUnknownOnesAreWhite) {
    struct Case {
        std::string id;
        Color color;
    };
    // Unknown ids give opaque white, including "Red", "red " with its trailing space and the empty
    // id. That is the same colour as "draw_alpha", so a caller cannot tell the two apart by the
    // result. "clear" is white with zero alpha.
    const std::vector<Case> cases = {
        {"red", {1, 0, 0, 1}},
        {"green", {9 / 255.0f, 155 / 255.0f, 120 / 255.0f, 1}},
        {"blue", {32 / 255.0f, 75 / 255.0f, 1, 1}},
        {"yellow", {1, 0.92156863f, 0.015686275f, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"black", {0, 0, 0, 1}},
        {"purple", {128 / 255.0f, 0, 128 / 255.0f, 1}},
        {"brown", {96 / 255.0f, 45 / 255.0f, 29 / 255.0f, 1}},
        {"sky", {135 / 255.0f, 206 / 255.0f, 250 / 255.0f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"draw_alpha", {1, 1, 1, 1}},
        {"clear", {1, 1, 1, 0}},
        {"green_umb", {188 / 255.0f, 234 / 255.0f, 196 / 255.0f, 1}},
        {"blue_flower", {64 / 255.0f, 156 / 255.0f, 1, 1}},
        {"Red", {1, 1, 1, 1}},
        {"red ", {1, 1, 1, 1}},
        {"", {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const Color got = GameManager::colorConverter(c.id);
        // The tolerance absorbs float rounding in the divisions but is far below 1/255, about
        // 0.0039, so a component that is off by one step still fails.
        EXPECT_NEAR(got.r, c.color.r, 1e-6) << c.id;
        EXPECT_NEAR(got.g, c.color.g, 1e-6) << c.id;
        EXPECT_NEAR(got.b, c.color.b, 1e-6) << c.id;
        EXPECT_NEAR(got.a, c.color.a, 1e-6) << c.id;
    }
}

TEST_F(GameManagerTest, LoadReadsTheTablesOnceAndLoadForceAgain) {
    write("Scenario/item.csv",
          "id,name,img,org,conv,p1,s1,p2,s2,tpl,hit,nohit,def,cost,order,bi,bm,detail\n"
          "apple,Apple,apple,0,,red-blue,1.5,red,1,ItemApple,,,Default,1,0,,,A fruit\n"
          "knife,Knife,knife,0,,red,1,red,1,ItemKnife,,,Default,2,0,,,Sharp\n");
    write("Scenario/Cut/common/event/event.csv",
          "id,round,step,flags,items,display,cut,set,memo\n"
          "clock,-1,,,,,cut_clock,,\n");
    write("Scenario/dead.csv", "id,no,round,day,title,hint,explain\ndead_common,0,0,0,t,h,e\n");
    // Static so that the lambda below can reach it without a capture. It is set to 0 separately
    // because a static keeps its value when the test is repeated in one process.
    static int directorInits;
    directorInits = 0;
    // Kept so the real hook can be put back at the end; otherwise later cases would go on calling
    // the counting one.
    const auto installed = GameManager::scenarioDirectorInit;
    GameManager::scenarioDirectorInit = [] { ++directorInits; };
    GameManager::addLog("player_text", "before");

    GameManager::load();
    // The sizes are asserted because the next lines index into the event list.
    ASSERT_EQ(GameManager::listItem.size(), 2u);
    ASSERT_EQ(GameManager::listCommonEvent.size(), 1u);
    // The CSV has no column for this flag, so the loader must set it for events from the common
    // folder.
    EXPECT_TRUE(GameManager::listCommonEvent[0].commonFlg);
    EXPECT_EQ(GameManager::listDead.size(), 1u);
    EXPECT_TRUE(GameManager::logList.empty());
    EXPECT_EQ(directorInits, 1);

    // Leaves just the header line, so a reread would empty the list. That makes it visible that
    // load() skips the file and loadForce() reads it.
    write("Scenario/item.csv", "h\n");
    GameManager::load();
    EXPECT_EQ(GameManager::listItem.size(), 2u) << "load does nothing the second time";
    GameManager::loadForce();
    EXPECT_TRUE(GameManager::listItem.empty());
    // One call from the first load() and one from loadForce(); the skipped load() in between did
    // not run the hook either.
    EXPECT_EQ(directorInits, 2);
    GameManager::scenarioDirectorInit = installed;
}

TEST_F(GameManagerTest, ADataErrorIsLoggedOnceAndLeavesTheListEmpty) {
    write("Scenario/item.csv", "h\napple,Apple,apple,0,,red,fast,red,1,T,,,D,1,0,,,d\n");
    LogCapture log;
    // The level at launch is Error, which would keep the Info line checked below out of the log.
    DebugDefine::LOG_LEVEL = LogLevel::Debug;
    GameManager::loadItemEntity();
    EXPECT_TRUE(GameManager::listItem.empty());
    EXPECT_TRUE(log.contains(LogLevel::Info, "loadCsvList=Scenario/item"));
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "Scenario/item:2:26: speed01: expected a decimal number, found \"fast\""));
}

TEST_F(GameManagerTest, ItemsAreLookedUpHeldAndDroppedThroughTheStore) {
    ItemEntity apple, knife, apple2;
    apple.id = "apple";
    knife.id = "knife";
    apple2.id = "apple";
    apple2.name = "second";
    GameManager::listItem = {apple, knife, apple2};
    ASSERT_NE(GameManager::getItemEntity("apple"), nullptr);
    // The pointer leads into the list itself and is not a copy, so it must not be used after
    // listItem is refilled.
    EXPECT_EQ(GameManager::getItemEntity("apple"), &GameManager::listItem[0]) << "the first match";
    EXPECT_EQ(GameManager::getItemEntity("Apple"), nullptr);

    EXPECT_FALSE(GameManager::isHaveItemAtLeastOne());
    // Held items are flags in the store, keyed by id and independent of the table. Both the
    // question and the deletion go through the table, so the flag of "ghost" neither counts as an
    // item nor is removed.
    PrefUtils::saveItemHave("ghost", true);
    EXPECT_FALSE(GameManager::isHaveItemAtLeastOne()) << "an id outside the table is not an item";
    PrefUtils::saveItemHave("knife", true);
    EXPECT_TRUE(GameManager::isHaveItemAtLeastOne());
    GameManager::deleteAllItem();
    EXPECT_FALSE(GameManager::isHaveItemAtLeastOne());
    EXPECT_TRUE(PrefUtils::loadItemHave("ghost"));
}

TEST_F(GameManagerTest, CountersAndTheMoveToANewDay) {
    GameManager::addPlayCnt();
    GameManager::addPlayCnt();
    GameManager::addDrawCnt();
    GameManager::addDeadCnt();
    EXPECT_EQ(PrefUtils::loadPlayCnt(), 2);
    EXPECT_EQ(PrefUtils::loadDrawCnt(), 1);
    EXPECT_EQ(PrefUtils::loadDeadCnt(), 1);
    // The new counts can be read at once but reach a file only with a later flush.
    EXPECT_TRUE(store.hasPendingChanges()) << "counters are not flushed";
}

TEST_F(GameManagerTest, MovingToANewDayFlushesTheDayBeforeClearingTheEndScenario) {
    // A store on a file is needed here, because the case is about what has been flushed and what
    // has not.
    PreferenceStore onDisk(content / "prefs.sqlite");
    PreferenceStore::install(&onDisk);
    PrefUtils::saveEndScenario("s09");
    GameManager::moveDayWithStory(4);
    EXPECT_EQ(PrefUtils::loadDay(), 4);
    EXPECT_EQ(PrefUtils::loadEndScenario(), "");

    // A second store on the same file sees just the flushed state: day 4, but still "s09". The
    // running store already reads "", so the day was saved and flushed first and the end scenario
    // cleared afterwards.
    PreferenceStore reopened(content / "prefs.sqlite");
    EXPECT_EQ(reopened.getInt(PrefUtils::KEY_DAY, 0), 4);
    EXPECT_EQ(reopened.getString(PrefUtils::KEY_END_SCENARIO, "?"), "s09") << "the clearing waits for a flush";
    // The file store is a local and ends with this body, so it must not stay installed.
    PreferenceStore::install(&store);
}

TEST_F(GameManagerTest, ResetOperationsClearTheirOwnFields) {
    ItemEntity apple;
    GameManager::deadId = "dead_x";
    GameManager::continueCnt = 3;
    // Points at a local of this test; initTmpInfo sets it back to null before that local is gone.
    GameManager::currentDragItemEntity = &apple;
    GameManager::currentDragItemActive = true;
    GameManager::initPictureStateTmp = "angry";
    GameManager::initTmpInfo();
    EXPECT_EQ(GameManager::deadId, "");
    EXPECT_EQ(GameManager::currentDragItemEntity, nullptr);
    EXPECT_FALSE(GameManager::currentDragItemActive);
    EXPECT_FALSE(GameManager::initPictureStateTmp.has_value());
    EXPECT_EQ(GameManager::continueCnt, 3) << "initTmpInfo keeps the continue count";

    // Set again because initTmpInfo has cleared it, so the check below speaks for initPlayerStatus
    // alone.
    GameManager::deadId = "dead_y";
    GameManager::initPlayerStatus();
    EXPECT_EQ(GameManager::deadId, "");
    EXPECT_EQ(GameManager::continueCnt, 0);
}

TEST_F(GameManagerTest, PlayDataIsSentOnlyWhenMoreThanADayHasPassed) {
    struct Case {
        std::string saved;
        LocalDateTime now;
        bool send;
    };
    // The gap must be greater than 86,400 s. From 23:59:59 on 28 February 2024 to the same time on
    // the 29th is exactly that and sends nothing; one second more does. A clock set back gives a
    // negative gap and no upload, while an unreadable saved time counts as due.
    const std::vector<Case> cases = {
        {"20240301120000", {2024, 3, 2, 12, 0, 0}, false},  // exactly 86,400 s
        {"20240301120000", {2024, 3, 2, 12, 0, 1}, true},
        {"20240228235959", {2024, 2, 29, 23, 59, 59}, false},  // across a leap day
        {"20240228235959", {2024, 3, 1, 0, 0, 0}, true},
        {"20231231230000", {2024, 1, 1, 23, 0, 1}, true},   // across a year
        {"20240301120000", {2024, 3, 1, 11, 0, 0}, false},  // the clock went back
        {"garbage", {2024, 3, 1, 11, 0, 0}, true},
    };
    for (const Case& c : cases) {
        PrefUtils::saveServerSendTime(c.saved);
        platform.clock().set(c.now);
        EXPECT_EQ(GameManager::isSendServerPlayData(), c.send)
            << c.saved << " then " << c.now.day << " " << c.now.hour << ":" << c.now.second;
    }
    // The clock still stands at the last row's time in 2024, so the 2018 default is years past the
    // limit.
    store.deleteAll();
    EXPECT_TRUE(GameManager::isSendServerPlayData()) << "a fresh install has never sent (2018)";
}

}  // namespace
}  // namespace corvane
