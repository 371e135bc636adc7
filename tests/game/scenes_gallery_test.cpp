// The dead-end gallery: the day buttons by the furthest progress, the title cuts, the percentage,
// hidden dead ends of a later round, the dialog of a reached one and the saved hint.
#include <gtest/gtest.h>

#include "game/scenes/GallaryController.hpp"
#include "scenes_fixture.hpp"

namespace corvane {
namespace {

// The table pins the two rules by which a saved progress opens days. In round 1 the day is the
// count, so day 3 opens three and day 0 opens none. Round 2 has a floor: day 1 still opens four,
// while day 6 opens six because it is already above it.
TEST(GallaryRules, DayButtonsFollowTheFurthestProgress) {
    struct Case {
        int round, day, open;
    } cases[] = {{1, 3, 3}, {2, 1, 4}, {2, 6, 6}, {1, 0, 0}, {3, 7, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(GallaryController::openDays(c.round, c.day), c.open) << "round " << c.round << " day " << c.day;
}

// Length is counted in characters, not bytes, and the limit depends on the flag. With it set, ten
// characters fit whole and eleven are cut to nine plus dots; the Cyrillic title, twelve letters in
// more bytes, also keeps nine. Without it five fit, and six become four plus dots.
TEST(GallaryRules, TitlesAreCutToFitTheirCell) {
    struct Case {
        const char* title;
        bool english;
        const char* shown;
    } cases[] = {
        {"Eleven char", true, "Eleven ch..."},  {"Ten chars!", true, "Ten chars!"},
        {"六文字の題名", false, "六文字の..."}, {"五文字の題", false, "五文字の題"},
        {"Падение вниз", true, "Падение в..."},
    };
    for (const Case& c : cases) EXPECT_EQ(GallaryController::cutTitle(c.title, c.english), c.shown) << c.title;
}

// Runs the shipped scene over a dead-end table small enough to count by hand. The language file
// and the table have to be on disk before startUp() loads them, and a test must save its own
// progress before enter(), since the controller builds the grid in the first frame.
class GallaryScene : public ScratchScenesTest {
protected:
    void SetUp() override {
        ScratchScenesTest::SetUp();
        useShippedScene("GallaryScene");
        copyShipped("Templates/Collection");
        write("Lang/Common/english.tsv",
              "GALLARY_MSG_STILL\tNot yet.\nGALLARY_MSG_HINT\tRead the hint?\nOTHER_BTN_GALLARY\tDead ends\n"
              "OTHER_BTN_CLOSE\tClose\nCONFIRM_BTN_OK\tOK\nCONFIRM_BTN_CANCEL\tCancel\n");
        // Eleven rows: the common one with number, round and day 0, then dead_1 to dead_9 on day
        // 1, of which dead_9 alone belongs to round 2, and dead_10 on day 2. The percentage and
        // the cell counts below depend on exactly this spread.
        std::string dead = "id,no,round,day,title,hint,explain\ndead_common,0,0,0,Unfinished,Put it down.,Found.\n";
        for (int i = 1; i <= 9; ++i)
            dead += "dead_" + std::to_string(i) + "," + std::to_string(i) + "," + (i == 9 ? "2" : "1") + ",1,Title " +
                    std::to_string(i) + ",Hint " + std::to_string(i) + ",Report " + std::to_string(i) + "\n";
        dead += "dead_10,10,1,2,Title 10,Hint 10,Report 10\n";
        write("Scenario_english/dead.csv", dead);
        startUp();
        PrefUtils::saveRound(1);
        PrefUtils::saveDay(1);
    }
    GallaryController& gallery() { return *world.findObjectOfType<GallaryController>(); }
    // Needs the scene entered, as the grid content is dereferenced directly. The flag separates a
    // cell that exists but is switched off from one that was never made.
    std::vector<GallaryCell*> cells(bool activeOnly) {
        std::vector<GallaryCell*> out;
        for (GameObject* row : object("Canvas/Grid/Content")->children())
            if (auto* cell = row->getComponent<GallaryCell>(); cell && (!activeOnly || row->activeSelf()))
                out.push_back(cell);
        return out;
    }
};

TEST_F(GallaryScene, FortyPercentWithoutTheCommonDeadEndAndTheLaterRoundHidden) {
    for (const char* id : {"dead_1", "dead_2", "dead_3", "dead_10", "dead_common"}) PrefUtils::saveDeadHave(id, true);
    enter("GallaryScene");
    // Four of the ten numbered dead ends are saved, 4 / 10. The common one is saved as well but
    // counts on neither side; with it the result would be 5 / 11. The hidden dead_9 stays in the
    // total.
    EXPECT_EQ(label("Canvas/TextPer"), "40%");
    EXPECT_EQ(label("Canvas/TextDay"), "Day 1");
    // Day 1 owns dead_1 to dead_9, so nine cells are made and dead_9's is inactive. dead_10 counts
    // in the percentage but has no cell on this page.
    EXPECT_EQ(cells(false).size(), 9u);
    ASSERT_EQ(cells(true).size(), 8u) << "the round-2 dead end is not shown in round 1";
    EXPECT_FALSE(cells(true)[0]->maskImg->gameObject().activeSelf());
    EXPECT_TRUE(cells(true)[3]->maskImg->gameObject().activeSelf());
    EXPECT_TRUE(shown("Canvas/DayButtons/Day1"));
    EXPECT_FALSE(shown("Canvas/DayButtons/Day2")) << "furthest day 1";
}

TEST_F(GallaryScene, AReachedDeadEndOpensItsReport) {
    PrefUtils::saveDeadHave("dead_2", true);
    enter("GallaryScene");
    click("Canvas/Grid/Content/GallaryCell");
    EXPECT_FALSE(shown("Canvas/DeadDialog")) << "dead_1 is not reached";
    // The dead end is chosen by its number, so a null cell is enough here.
    gallery().selected(nullptr, 2);
    EXPECT_TRUE(shown("Canvas/DeadDialog"));
    EXPECT_EQ(label("Canvas/DeadDialog/Window/NoText"), "No 2 Title 2");
    EXPECT_EQ(label("Canvas/DeadDialog/Window/Detail"), "Report 2");
}

TEST_F(GallaryScene, AnUnlockedHintIsSavedAndShownAtOnceTheNextTime) {
    enter("GallaryScene");
    gallery().selected(nullptr, 3);
    ASSERT_TRUE(shown("Canvas/ConfirmDialog"));
    EXPECT_EQ(label("Canvas/ConfirmDialog/Window/Message"), "No 3 Title 3\n\nRead the hint?");
    click("Canvas/ConfirmDialog/Window/BtnOk");
    EXPECT_TRUE(PrefUtils::loadDeadHintHave("dead_3"));
    EXPECT_EQ(label("Canvas/AlertDialog/Window/Message"), "No 3 Title 3\n\nHint 3");
    click("Canvas/AlertDialog/Window/BtnOk");

    // Loading the scene again gives a new controller, so the hint can be remembered through the
    // saved preference alone.
    enter("GallaryScene");
    gallery().selected(nullptr, 3);
    EXPECT_FALSE(shown("Canvas/ConfirmDialog"));
    EXPECT_TRUE(shown("Canvas/AlertDialog"));
}

TEST_F(GallaryScene, ALaterRoundsDeadEndIsStillOutOfReach) {
    enter("GallaryScene");
    gallery().selected(nullptr, 9);
    EXPECT_TRUE(shown("Canvas/AlertDialog"));
    EXPECT_EQ(label("Canvas/AlertDialog/Window/Message"), "Not yet.");
}

TEST_F(GallaryScene, TheLastDayOpensOnDayOne) {
    // Day 8 is both the current and the furthest day: the gallery falls back to page 1, yet the
    // button for day 8 remains on offer.
    PrefUtils::saveDay(8);
    PrefUtils::saveMaxDay(8);
    enter("GallaryScene");
    EXPECT_EQ(gallery().shownDay(), 1);
    EXPECT_TRUE(shown("Canvas/DayButtons/Day8"));
    click("Canvas/DayButtons/Day2");
    EXPECT_EQ(label("Canvas/TextDay"), "Day 2");
}

}  // namespace
}  // namespace corvane
