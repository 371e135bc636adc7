// The log screen: which entries become rows, their labels and the speaker runs, and the shipped
// scene over a play log.
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.hpp"
#include "game/scenes/LogSceneController.hpp"
#include "game/scenes/StoryLogObject.hpp"
#include "scenes_fixture.hpp"

namespace corvane {
namespace {

using Line = LogSceneController::Line;

// Builds a play log from pairs of type and text, in the order given; the order matters because a
// label depends on the line before it.
std::vector<CutInfoEntity> entries(std::initializer_list<std::pair<const char*, const char*>> rows) {
    std::vector<CutInfoEntity> log;
    for (auto [type, text] : rows) log.emplace_back(type, text);
    return log;
}

// A hidden label becomes "-", which keeps it apart from a label that is shown but empty, as a dead
// end has.
std::vector<std::string> shownNames(const std::vector<Line>& lines) {
    std::vector<std::string> names;
    for (const Line& l : lines) names.push_back(l.nameShown ? l.name : "-");
    return names;
}

TEST(LogLines, TheNewestHundredOldestFirst) {
    std::vector<CutInfoEntity> log;
    // With 150 entries and a limit of 100 the first 50 are dropped, so the result runs from "51"
    // to "150". Numbering the texts reveals both a wrong end being cut and a reversed order.
    for (int i = 1; i <= 150; ++i) log.emplace_back(i % 2 ? "girl_text" : "player_text", std::to_string(i));
    const std::vector<Line> lines = LogSceneController::lines(log, 100);
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.front().msg, "51");
    EXPECT_EQ(lines.back().msg, "150");
    EXPECT_TRUE(LogSceneController::lines({}, 100).empty());
}

// A label shows when the speaker differs from that of the previous line. A dead end is a line of
// its own with an empty name, so it ends the run and the player is named again after it. An entry
// of unknown type yields no line and leaves the run intact, which is why the second girl line
// stays unlabelled.
TEST(LogLines, SpeakerRunsShowTheirLabelOnce) {
    struct Case {
        const char* what;
        std::vector<CutInfoEntity> log;
        std::vector<std::string> names;
    } cases[] = {
        {"girl, girl, player, girl",
         entries({{"girl_text", "a"}, {"girl_text", "b"}, {"player_text", "c"}, {"girl_text", "d"}}),
         {"<Girl>", "-", "<Player>", "<Girl>"}},
        {"a dead end between two lines",
         entries({{"player_text", "a"}, {"deadend", "\n--- DEAD END ---\n"}, {"player_text", "b"}}),
         {"<Player>", "", "<Player>"}},
        {"an unknown type neither shows nor breaks the run",
         entries({{"girl_text", "a"}, {"bgm", "x"}, {"girl_text", "b"}}),
         {"<Girl>", "-"}},
        {"every speaker",
         entries({{"old_text", "a"}, {"dream_text", "b"}, {"friend_text", "c"}, {"picture_text", "d"}}),
         {"<Old>", "<Dream>", "<Buyer>", "<Picture>"}},
    };
    for (const Case& c : cases) EXPECT_EQ(shownNames(LogSceneController::lines(c.log, 100)), c.names) << c.what;
}

// Neither type is a speaker: the dead end passes its text through unchanged, line feeds included,
// while a loaded file gets a fixed heading and both its parts wrapped in red markup.
TEST(LogLines, ADeadEndAndALoadedFileShowTheirOwnLines) {
    const std::vector<Line> lines = LogSceneController::lines(
        entries({{"deadend", "\n--- DEAD END ---\n"}, {"debug_cut_file", "cut_d01_01"}}), 100);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].msg, "\n--- DEAD END ---\n");
    EXPECT_EQ(lines[1].name, "<color=red>###Load File###</color>");
    EXPECT_EQ(lines[1].msg, "<color=red>cut_d01_01</color>");
}

// Uses the shipped content directly, because the rows come from the log list in memory and not
// from a table.
class LogScene : public ShippedScenesTest {
protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        startUp();
    }
    // Returns the rows in the order of the list's children and skips children that carry no log
    // component. The scene must be entered first.
    std::vector<StoryLogObject*> rows() {
        std::vector<StoryLogObject*> out;
        for (GameObject* row : object("Canvas/List/Content")->children())
            if (auto* log = row->getComponent<StoryLogObject>()) out.push_back(log);
        return out;
    }
};

TEST_F(LogScene, RowsHideTheRepeatedLabelAndTheListEndsScrolledToTheNewest) {
    // The log list is static and outlives a test, so it is emptied first; left-over entries would
    // change the row count. It is filled before enter(), as the controller reads it when it
    // starts.
    GameManager::logList.clear();
    for (int i = 0; i < 30; ++i) GameManager::logList.emplace_back("girl_text", "line " + std::to_string(i));
    GameManager::logList.emplace_back("deadend", "\n--- DEAD END ---\n");
    enter("LogScene");
    driver.frames(2);
    const std::vector<StoryLogObject*> shown = rows();
    ASSERT_EQ(shown.size(), 31u);
    EXPECT_TRUE(shown[0]->textName->gameObject().activeSelf());
    EXPECT_FALSE(shown[1]->textName->gameObject().activeSelf());
    EXPECT_EQ(shown.back()->textMsg->text, "\n--- DEAD END ---\n");
    // Position 0 is the bottom of the list, where the newest line stands; the small tolerance
    // allows for rounding in the layout.
    EXPECT_LE(at<ScrollRect>("Canvas/List")->verticalNormalizedPosition(), 0.01f);
}

TEST_F(LogScene, CloseUnloadsTheOverlayOnly) {
    enter("TitleScene");
    // enter() takes no load mode, so the overlay is loaded by hand on top of the title and given
    // its first frame separately. The title must survive goBack(), and the unloading is checked
    // after two more frames.
    ASSERT_TRUE(world.loadSceneNow("LogScene", LoadSceneMode::Additive));
    driver.frames(1);
    world.findObjectOfType<LogSceneController>()->goBack();
    driver.frames(2);
    EXPECT_FALSE(world.isSceneLoaded("LogScene"));
    EXPECT_TRUE(world.isSceneLoaded("TitleScene"));
}

}  // namespace
}  // namespace corvane
