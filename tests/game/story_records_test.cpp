// The index, scenario list, picture and dead-end records: strict and lenient integers, escapes,
// which fields take the line-break rule.
#include <gtest/gtest.h>

#include "game/core/DeadEntity.hpp"
#include "game/core/DebugDefine.hpp"
#include "game/core/IndexEntity.hpp"
#include "game/core/PictureEntity.hpp"
#include "game/core/ScenarioEntitiy.hpp"
#include "game/core/TableReader.hpp"

namespace corvane {
namespace {

// The first line is a header and yields no record. Spaces around 1 and 2 are dropped before the
// strict parse, and the comma token becomes a real comma only after the row has been split, so the
// title stays one field.
TEST(StoryRecordsTest, IndexRowsAllowWhiteSpaceAroundStrictIntegers) {
    const auto t =
        readTable<IndexEntity>("index", "id,day,round,title,scenario\nd1r2, 1, 2 ,Day<MP_COMMA> one,s_d1r2\n");
    ASSERT_TRUE(t.ok());
    const IndexEntity& e = t.records.at(0);
    EXPECT_EQ(e.id, "d1r2");
    EXPECT_EQ(e.day, 1);
    EXPECT_EQ(e.round, 2);
    EXPECT_EQ(e.title, "Day, one");
    EXPECT_EQ(e.scenarioId, "s_d1r2");
}

TEST(StoryRecordsTest, StrictIntegersThatDoNotParseStopTheTable) {
    struct Case {
        std::string resource, text, error;
    };
    const std::vector<Case> cases = {
        {"index", "h\nd1,1,1,t,s\nd2,x,1,t,s\n", "index:3:4: day: expected an integer, found \"x\""},
        {"index", "h\nd1,1,,t,s\n", "index:2:6: round: expected an integer, found \"\""},
        {"scenario", "h\ns1,t,c,0,1,0,1,2.5\n", "scenario:2:16: progress: expected an integer, found \"2.5\""},
        {"scenario", "h\ns1,t,c,0,one,0,1,0\n", "scenario:2:10: draw: expected an integer, found \"one\""},
        {"picture", "h\n1,1,9999999999,t,d,bgm\n", "picture:2:5: drawMode: expected an integer, found \"9999999999\""},
    };
    for (const Case& c : cases) {
        // The resource name chooses the record type. A name that none of the three lines knows
        // leaves the list empty and fails the size check below.
        std::vector<TableError> errors;
        if (c.resource == "index") errors = readTable<IndexEntity>(c.resource, c.text).errors;
        if (c.resource == "scenario") errors = readTable<ScenarioEntitiy>(c.resource, c.text).errors;
        if (c.resource == "picture") errors = readTable<PictureEntity>(c.resource, c.text).errors;
        // This has to be an ASSERT, since the next line reads the first error.
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0].format(), c.error);
    }
}

TEST(StoryRecordsTest, ScenarioAndPictureFields) {
    const auto s = readTable<ScenarioEntitiy>("scenario", "h\ns01,First<MP_DQ>,cut01\\n,1,2,3,1,4\n");
    ASSERT_TRUE(s.ok());
    const ScenarioEntitiy& e = s.records.at(0);
    EXPECT_EQ(e.scenarioId, "s01");
    EXPECT_EQ(e.title, "First\"");
    // The backslash and the n stay two separate characters here. In the picture record below, the
    // detail turns the same pair into a line break while the title keeps it.
    EXPECT_EQ(e.cutId, "cut01\\n") << "only fields marked for it get the line-break rule";
    EXPECT_EQ(std::vector<int>({e.wiki, e.draw, e.color, e.move, e.progress}), std::vector<int>({1, 2, 3, 1, 4}));
    // A record that was never read starts with an empty cut name.
    EXPECT_EQ(ScenarioEntitiy{}.cutId, "");

    const auto p = readTable<PictureEntity>("picture", "h\n1,2,3,Title\\n,Line one\\nline two,bgm_day1\n");
    ASSERT_TRUE(p.ok());
    const PictureEntity& pic = p.records.at(0);
    EXPECT_EQ(std::vector<int>({pic.day, pic.round, pic.drawMode}), std::vector<int>({1, 2, 3}));
    EXPECT_EQ(pic.title, "Title\\n");
    EXPECT_EQ(pic.detail, "Line one\nline two");
    EXPECT_EQ(pic.bgm, "bgm_day1");
}

// One row covers each kind of field: even the number column is text and takes the line break, the
// round is read despite its leading space, and the day, which is not a number, becomes 0 without
// an error.
TEST(StoryRecordsTest, DeadEndsReadEveryFieldWithTheLineBreakRule) {
    const std::string text = "h\ndead_apple,1\\n, 1,x,Bitten,Hint\\nhere,The victim<MP_COMMA> found.\\nEnd\n";
    const auto t = readTable<DeadEntity>("dead", text);
    ASSERT_TRUE(t.ok());
    const DeadEntity& d = t.records.at(0);
    EXPECT_EQ(d.id, "dead_apple");
    EXPECT_EQ(d.no, "1\n");
    EXPECT_EQ(d.round, 1);
    EXPECT_EQ(d.day, 0) << "a lenient integer";
    EXPECT_EQ(d.title, "Bitten");
    EXPECT_EQ(d.hint, "Hint\nhere");
    EXPECT_EQ(d.explain, "The victim, found.\nEnd");

    // The flag is global, so it is on for one read only and switched off before any check can
    // leave the test. The mark is added to the explanation alone; the hint is unchanged.
    DebugDefine::DEBUG_TEXT_END_MARK = true;
    const auto marked = readTable<DeadEntity>("dead", text);
    DebugDefine::DEBUG_TEXT_END_MARK = false;
    EXPECT_EQ(marked.records.at(0).explain, "The victim, found.\nEnd<color=red>/</color>");
    EXPECT_EQ(marked.records.at(0).hint, "Hint\nhere");

    // A row one field short is reported by its field count and not as a missing value.
    EXPECT_EQ(readTable<DeadEntity>("dead", "h\na,b,1,1,t,h\n").errors.at(0).message,
              "expected at least 7 fields, found 6");
}

}  // namespace
}  // namespace corvane
