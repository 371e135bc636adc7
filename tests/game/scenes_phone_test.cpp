// The phone: which messages show at a progress, the dimmed and the current ones, the header, and
// the shipped scene with the day's table, a named document and the hidden close button.
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.hpp"
#include "game/scenes/MemoryItem.hpp"
#include "game/scenes/MobileController.hpp"
#include "scenes_fixture.hpp"

namespace corvane {
namespace {

// Sets the three fields on which the thread's choice of rows depends; the defaults describe a
// message that is allowed to show.
FileContentEntity message(int mode, std::string name = "Client", int pl = 0) {
    FileContentEntity e;
    e.mode = mode;
    e.name = std::move(name);
    e.pl = pl;
    return e;
}

// At progress 2, mode 1 is older and dimmed, both rows of mode 2 are current and mode 3 is still
// to come, so it is left out. The jump goes to the first current row, number 1 counted from 0.
TEST(PhoneThread, ProgressTwoShowsTheOlderDimmedAndJumpsToTheFirstCurrent) {
    const std::vector<FileContentEntity> list = {message(1), message(2), message(2), message(3)};
    const MobileController::Thread t = MobileController::thread(list, 2);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_TRUE(t.rows[0].older);
    EXPECT_FALSE(t.rows[1].older);
    EXPECT_FALSE(t.rows[2].older);
    EXPECT_EQ(t.jumpTarget, 1u);
    EXPECT_EQ(t.rows[2].index, 2u);
}

// Progress 9 is above every mode here, so a missing row was dropped by its name or its pl and not
// by progress. The survivor keeps index 2, its place in the source list, although it is row 0 of
// the thread. Being older, it gives nothing to jump to.
TEST(PhoneThread, PainterRowsAndRowsWithPlNeverShow) {
    const std::vector<FileContentEntity> list = {message(1, "Painter"), message(1, "Client", 1), message(1, "Me"),
                                                 message(0, "Painter")};
    const MobileController::Thread t = MobileController::thread(list, 9);
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(t.rows[0].index, 2u);
    EXPECT_FALSE(t.jumpTarget) << "no row of mode 9";
}

// An empty name removes the whole header, even though the date is still set.
TEST(PhoneThread, TheHeaderNamesSenderAndDate) {
    FileContentEntity e = message(1, "Mika");
    e.date = "4/1";
    EXPECT_EQ(MemoryItem::header(e), "---[Mika]---[4/1]---");
    e.name.clear();
    EXPECT_EQ(MemoryItem::header(e), "");
}

// Start-up is left to the tests, which write their language file first. The document name and the
// close-button flag are static hand-over values, so they are reset before and after a test and
// cannot leak into the next scene.
class PhoneScene : public ScratchScenesTest {
protected:
    void SetUp() override {
        ScratchScenesTest::SetUp();
        useShippedScene("MobileScene");
        copyShipped("Templates/Collection");
        SceneHandOver::mobileFile.clear();
        SceneHandOver::mobileCloseButtonHide = false;
    }
    void TearDown() override {
        SceneHandOver::mobileFile.clear();
        SceneHandOver::mobileCloseButtonHide = false;
        ScratchScenesTest::TearDown();
    }
    // Rows get mode 1 except the last, whose mode the caller may choose. The text is long so that
    // twenty rows overflow the view and there is something to scroll.
    void writeTable(const std::string& name, int rows, int modeOfLast = 1) {
        std::string csv = "id,mode,pl,date,name,text,textLayout,effect,image,bgm,eventId\n";
        for (int i = 1; i <= rows; ++i)
            csv += "m" + std::to_string(i) + "," + std::to_string(i == rows ? modeOfLast : 1) +
                   ",0,10/04,Client,Message " + std::to_string(i) +
                   " of a long thread that wraps onto a second line,,,,,\n";
        write("Scenario_english/Memory/" + name + ".csv", csv);
    }
    std::vector<MemoryItem*> rows() {
        std::vector<MemoryItem*> out;
        for (GameObject* row : object("Canvas/ListView/Scroll/Contents")->children())
            if (auto* item = row->getComponent<MemoryItem>()) out.push_back(item);
        return out;
    }
    ScrollRect& scroll() { return *at<ScrollRect>("Canvas/ListView/Scroll"); }
};

TEST_F(PhoneScene, ADocumentShowsEveryRowOfModeOneAndIsConsumed) {
    write("Lang/Common/english.tsv", "OTHER_BTN_CLOSE\tClose\n");
    startUp();
    writeTable("doc_letter", 3, 2);
    // The name has to be handed over before enter(), because the controller takes it on starting
    // and clears it. The third row has mode 2, beyond the fixed mode 1, which leaves two.
    MobileController::setFile("doc_letter");
    enter("MobileScene");
    EXPECT_EQ(rows().size(), 2u) << "the mode is 1 for a named table";
    EXPECT_TRUE(SceneHandOver::mobileFile.empty());
}

TEST_F(PhoneScene, AHiddenCloseButtonShowsOnceTheLastMessageIsScrolledTo) {
    write("Lang/Common/english.tsv", "OTHER_BTN_CLOSE\tClose\n");
    startUp();
    writeTable("doc_long", 20);
    MobileController::setFile("doc_long");
    MobileController::setCloseButtonHide(true);
    enter("MobileScene");
    driver.advance(1.5);
    EXPECT_FALSE(shown("Canvas/BtnClose"));
    EXPECT_GT(scroll().verticalNormalizedPosition(), 0.95f) << "the first current message is the first row";
    // Position 1 is the top and 0 the bottom. At 0.4 the list has moved but the last message is
    // not reached, so the button must stay hidden; the frames after each move let the controller
    // notice it.
    scroll().setVerticalNormalizedPosition(0.4f);
    driver.frames(2);
    EXPECT_FALSE(shown("Canvas/BtnClose"));
    scroll().setVerticalNormalizedPosition(0);
    driver.frames(2);
    EXPECT_TRUE(shown("Canvas/BtnClose"));
}

TEST_F(PhoneScene, CloseTurnsTheScreenOffAndUnloads) {
    write("Lang/Common/english.tsv", "OTHER_BTN_CLOSE\tClose\n");
    startUp();
    writeTable("doc_short", 2);
    MobileController::setFile("doc_short");
    enter("MobileScene");
    driver.advance(1.5);
    click("Canvas/BtnClose");
    // The unloading waits for the screen to turn off: the scene is still loaded half a second
    // after the click and gone by 1.5 s.
    driver.advance(0.5);
    EXPECT_TRUE(world.isSceneLoaded("MobileScene")) << "still turning off";
    driver.advance(1);
    EXPECT_FALSE(world.isSceneLoaded("MobileScene"));
}

}  // namespace
}  // namespace corvane
