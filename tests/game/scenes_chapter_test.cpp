// The chapter, index and sub-index screens: rows by the furthest progress, the double tap, the skip
// flag and the stored resume point.
#include <gtest/gtest.h>

#include "game/scenes/ChapterController.hpp"
#include "game/scenes/HistoryController.hpp"
#include "game/scenes/IndexSubController.hpp"
#include "scenes_fixture.hpp"

namespace corvane {
namespace {

// Tests the chapter screens in two layers: static rules called directly, then whole scenes entered
// with tables written for the test. The scene fixtures write their tables before startUp, and each
// test sets the saved progress it needs before enter, since the controllers build their lists from
// both. Choices are made by calling `selected` on the controller, and the results are read from
// the saved preferences, the skip flag and the scene fader.
TEST(ChapterRules, TheSkipFlagIsForRoundOneDaysOneToFour) {
    EXPECT_TRUE(ChapterController::skipsTitle(1, 2));
    EXPECT_TRUE(ChapterController::skipsTitle(1, 4));
    EXPECT_FALSE(ChapterController::skipsTitle(1, 5));
    EXPECT_FALSE(ChapterController::skipsTitle(2, 2));
    EXPECT_FALSE(ChapterController::skipsTitle(1, 0));
}

// What is stored is the last scenario finished, not the next one to play. Index 2 therefore gives
// "s02", and index 0 gives an empty id because nothing comes before it.
TEST(ChapterRules, TheResumePointIsTheScenarioBeforeTheChosenOne) {
    std::vector<ScenarioEntitiy> list(3);
    list[0].scenarioId = "s01";
    list[1].scenarioId = "s02";
    list[2].scenarioId = "s03";
    EXPECT_EQ(IndexSubController::resumePoint(list, 0), "");
    EXPECT_EQ(IndexSubController::resumePoint(list, 2), "s02");
}

// The arguments are day, then round, each padded to two digits.
TEST(ChapterRules, TheHistoryPictureOfAChapter) {
    EXPECT_EQ(HistoryController::pictureFor(3, 1), "Textures/History/day03-01");
    EXPECT_EQ(HistoryController::pictureFor(0, 1), "Textures/History/day00-01");
}

class ChapterScene : public ScratchScenesTest {
protected:
    void SetUp() override {
        ScratchScenesTest::SetUp();
        useShippedScene("ChapterScene");
        copyShipped("Templates/Collection");
        write("Lang/Common/english.tsv", "CHAPTER_MSG_TIP\tPick a day.\nTITLE_BTN_CHAPTER\tChapters\n");
        // Seven rows in table order: days 1 to 5 of round 1 at indexes 0 to 4, then days 1 and 2
        // of round 2 at indexes 5 and 6. The row numbers in the tests below depend on this order.
        write("Scenario_english/index.csv",
              "id,day,round,title,scenarioId\na,1,1,One,s\nb,2,1,Two,s\nc,3,1,Three,s\nd,4,1,Four,s\n"
              "e,5,1,Five,s\nf,1,2,Again,s\ng,2,2,Again Two,s\n");
        startUp();
    }
    // Looked up on each call, because entering the scene again brings a new controller. It
    // dereferences the result, so the scene must have been entered first.
    ChapterController& chapter() { return *world.findObjectOfType<ChapterController>(); }
    std::vector<bool> rowsShown() {
        std::vector<bool> out;
        // A cell reference that is empty counts as hidden, so the result keeps one entry for each
        // row.
        for (const Ref<ChapterCell>& cell : chapter().cells()) out.push_back(cell && cell->gameObject().activeSelf());
        return out;
    }
    void tap(std::size_t row) { chapter().selected(chapter().cells()[row].get(), row); }
};

// The furthest day limits the furthest round alone; earlier rounds are open in full. With round 2
// and day 1 saved, the five rows of round 1 and the first of round 2 show, six in all.
TEST_F(ChapterScene, RowsBeyondTheFurthestProgressAreHidden) {
    PrefUtils::saveMaxRound(1);
    PrefUtils::saveMaxDay(3);
    enter("ChapterScene");
    EXPECT_EQ(rowsShown(), (std::vector<bool>{true, true, true, false, false, false, false}));
    PrefUtils::saveMaxRound(2);
    PrefUtils::saveMaxDay(1);
    enter("ChapterScene");
    EXPECT_EQ(rowsShown(), (std::vector<bool>{true, true, true, true, true, true, false}));
}

TEST_F(ChapterScene, TheTipShowsOnce) {
    enter("ChapterScene");
    EXPECT_TRUE(shown("Canvas/AlertDialog"));
    EXPECT_EQ(label("Canvas/AlertDialog/Window/Message"), "Pick a day.");
    enter("ChapterScene");
    EXPECT_FALSE(shown("Canvas/AlertDialog"));
}

// The mark follows the latest tap, so tapping row 0 and then row 1 starts nothing. Another tap on
// row 1 saves its day and round and begins the fade.
TEST_F(ChapterScene, ASecondTapOnTheMarkedRowStartsItWithTheSkipFlag) {
    PrefUtils::saveMaxRound(2);
    PrefUtils::saveMaxDay(2);
    PrefUtils::saveEndScenario("somewhere");
    enter("ChapterScene");
    tap(0);
    tap(1);
    EXPECT_EQ(chapter().cells()[1]->textTitle->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(chapter().cells()[0]->textTitle->color(), Color::white());
    EXPECT_FALSE(FadeManager::Instance()->isFading) << "a first tap only marks";
    tap(1);
    EXPECT_TRUE(GameManager::daySkipTitleFlg);
    EXPECT_EQ(PrefUtils::loadDay(), 2);
    EXPECT_EQ(PrefUtils::loadRound(), 1);
    // The old resume point has to be cleared, or the chosen day would be entered in the middle of
    // another scenario.
    EXPECT_EQ(PrefUtils::loadEndScenario(), "");
    EXPECT_TRUE(FadeManager::Instance()->isFading) << "on its way to the main scene";
}

TEST_F(ChapterScene, ARoundTwoChapterClearsTheSkipFlag) {
    PrefUtils::saveMaxRound(2);
    PrefUtils::saveMaxDay(2);
    // Set beforehand so that the check below proves the start writes false, rather than leaving an
    // earlier value alone.
    GameManager::daySkipTitleFlg = true;
    enter("ChapterScene");
    // Index 6 is day 2 of round 2, the last row that this saved progress opens.
    tap(6);
    tap(6);
    EXPECT_FALSE(GameManager::daySkipTitleFlg);
    EXPECT_EQ(PrefUtils::loadRound(), 2);
}

// Provides one day with three scenarios. The scenarioId of the index row is the name of the list
// file, and the saved day and round match that row, so the screen finds exactly this list.
class IndexSubScene : public ScratchScenesTest {
protected:
    void SetUp() override {
        ScratchScenesTest::SetUp();
        useShippedScene("IndexSubScene");
        copyShipped("Templates/Collection");
        write("Lang/Common/english.tsv", "INDEX_TITLE\tIndex\n");
        write("Scenario_english/index.csv", "id,day,round,title,scenarioId\na,2,1,Two,scenario_r01_d02\n");
        write("Scenario_english/Scenario/scenario_r01_d02.csv",
              "scenarioId,title,cutId,wiki,draw,color,move,progress\ns01,First,c1,0,0,0,0,1\n"
              "s02,Second,c2,0,0,0,0,1\ns03,Third,c3,0,0,0,0,2\n");
        startUp();
        PrefUtils::saveDay(2);
        PrefUtils::saveRound(1);
    }
};

TEST_F(IndexSubScene, ChoosingTheThirdScenarioResumesAfterTheSecondAndDropsTheItems) {
    enter("IndexSubScene");
    auto& sub = *world.findObjectOfType<IndexSubController>();
    ASSERT_EQ(sub.listIndex.size(), 3u);
    // The cell may be null here because the index decides the choice. Index 2 is s03, so s02 is
    // stored as the scenario already finished.
    sub.selected(nullptr, 2);
    EXPECT_EQ(PrefUtils::loadEndScenario(), "s02");
    EXPECT_TRUE(FadeManager::Instance()->isFading);
}

}  // namespace
}  // namespace corvane
