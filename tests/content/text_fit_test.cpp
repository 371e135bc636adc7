// The text-fit check on a small pack: the shipped scenes, templates and fonts, with a few rows of
// story text written to fail in known ways. Each fault is reported at its file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/corvane-content/TextFit.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Builds a fresh pack for each test from the shipped scenes, templates and manifest, adds story
// tables through write, and passes the directory to checkTextFit. The tests then search the
// returned problems for a file, line and wording. One test supplies text that is too long or has
// no glyph, the other moves a panel so that two boxes meet. Both also pin the number of problems,
// so an extra report fails a test just as a missing one does.
const std::string kCutHeader = "type,val01,val02,val03,skipStop,auto,memo,continue\n";
const std::string kItemHeader = "id,name,img,org,conv,p1,s1,p2,s2,tpl,hit,nohit,def,cost,order,bi,bm,detail\n";

class TextFitTest : public ::testing::Test {
protected:
    // Runs anew for each test, so a test may edit its scenes freely. No scenario tables are
    // copied, which leaves the rows a test writes as the only story text in the pack.
    TextFitTest() {
        const fs::path shipped = fs::path(CORVANE_SOURCE_DIR) / "content";
        for (const char* part : {"Scenes", "Templates"})
            fs::copy(shipped / part, dir / part, fs::copy_options::recursive);
        fs::copy(shipped / "manifest.json", dir / "manifest.json");
    }
    void write(const std::string& relative, std::string_view text) {
        const fs::path file = dir / relative;
        // An ofstream does not create directories, so the parents of a nested table have to be
        // made first.
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string file(const std::string& relative) const { return (dir / relative).generic_string(); }

    ScratchDir dir;
};

// Both pieces must be in the same problem: the start fixes the file and line, the part may stand
// anywhere in it.
bool holds(const std::vector<std::string>& problems, const std::string& start, const std::string& part) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.starts_with(start) && p.find(part) != std::string::npos; });
}

TEST_F(TextFitTest, ReportsOverflowsAndMissingGlyphsAtTheirFileAndLine) {
    const std::string longRussian =
        "Я долго стоял перед мольбертом и смотрел на следы в пыли вокруг него<MP_COMMA> мои "
        "собственные<MP_COMMA> круг за кругом<MP_COMMA> много раз<MP_COMMA> пока не понял<MP_COMMA> что не помню<MP_COMMA> как "
        "сюда попал<MP_COMMA> и что дверь за мной закрыта. Часы на стене стояли<MP_COMMA> и "
        "в доме не было слышно ни звука<MP_COMMA> кроме моего дыхания.";
    write("Scenario_russian/Cut/d01/r01/cut/cut_d01_01.csv",
          kCutHeader + "player_text,Короткая строка.,,,,,\nplayer_text," + longRussian +
              ",,,,,\ngirl_text,Доброе утро \uE000.,,,,,\n");
    // Korean is laid out as the game breaks it, at its spaces.
    write(
        "Scenario_korea/Cut/d01/r01/cut/cut_d01_01.csv",
        kCutHeader +
            "girl_text,배가 고파요. 먹을 것을 가져다주세요. 식탁 위에 있는 빨간 사과라면 더 좋겠어요. 빨리요.,,,,,\n");
    // An item detail longer than its panel runs onto the message box below it.
    write(
        "Scenario_english/item.csv",
        kItemHeader +
            "apple,Apple,apple,0,,red,1,red,1,T,,,D,1,0,,,A red apple from the bowl on the dining "
            "table. It is cold and heavy<MP_COMMA> and it smells of the cellar. Someone has polished it until "
            "it shines. There is no mark on it<MP_COMMA> no bite<MP_COMMA> no bruise<MP_COMMA> nothing at all. It looks as if it "
            "had been waiting for someone to take it. The bowl is empty now<MP_COMMA> and the table is bare "
            "but for a ring of dust where the bowl stood for years.\n");
    const content::TextFitReport report = content::checkTextFit(dir.path());
    const std::string russianCut = file("Scenario_russian/Cut/d01/r01/cut/cut_d01_01.csv");
    // The start stops at the opening bracket and the part resumes after the measured size, so the
    // exact measurement is not pinned.
    const struct {
        std::string start, part;
    } expected[] = {
        {russianCut + ":3: russian: text does not fit (", "allowed) in the message panel"},
        {russianCut + ":4: russian: no font draws U+E000", "in the speech balloon"},
        {file("Scenario_korea/Cut/d01/r01/cut/cut_d01_01.csv") + ":2: korea: text does not fit (",
         "allowed) in the speech balloon"},
        {file("Scenario_english/item.csv") + ":2: english: text does not fit (", "in the item detail's text"},
    };
    for (const auto& e : expected) EXPECT_TRUE(holds(report.problems, e.start, e.part)) << e.start << "…" << e.part;
    // The short line fits; the character is missing in the log's font too.
    EXPECT_FALSE(holds(report.problems, russianCut + ":2:", ""));
    EXPECT_TRUE(holds(report.problems, russianCut + ":4: russian: no font draws U+E000", "in the log"));
    EXPECT_EQ(report.problems.size(), std::size(expected) + 1);
}

TEST_F(TextFitTest, ReportsBoxesShownTogetherThatOverlap) {
    // The item detail's window moved down over the message box, as it once sat.
    const fs::path scene = dir / "Scenes/MainScene.json";
    std::string text;
    {
        std::ifstream in(scene, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t panel = text.find("\"name\": \"ItemDetailPanel\"");
    const std::string placed = "{\"position\": [0, 70, 0]}";
    // Searching from the panel's name skips equal positions earlier in the scene. If the name is
    // missing, the search starts at npos and fails too, so the one ASSERT below covers both.
    const std::size_t at = text.find(placed, panel);
    ASSERT_NE(at, std::string::npos);
    // Lowers the window by 230 units, from y 70 to y -160.
    text.replace(at, placed.size(), "{\"position\": [0, -160, 0]}");
    std::ofstream(scene, std::ios::binary | std::ios::trunc) << text;
    // A short detail, so that no overflow joins the overlap in the report.
    write("Scenario_english/item.csv", kItemHeader + "apple,Apple,apple,0,,red,1,red,1,T,,,D,1,0,,,A red apple.\n");

    const content::TextFitReport report = content::checkTextFit(dir.path());
    // Stops the test before problems[0] is read from an empty list. One problem is expected,
    // naming japanese, although the only table written is English.
    ASSERT_EQ(report.problems.size(), 1u) << ::testing::PrintToString(report.problems);
    EXPECT_TRUE(report.problems[0].starts_with(scene.generic_string() +
                                               ": japanese: the boxes of the message panel and "
                                               "the item detail's text overlap ("))
        << report.problems[0];
}

}  // namespace
}  // namespace corvane
