// Cut records: escapes, the line-break rule on val01 only, the continue condition and the text-end
// mark; and the data errors of a cut list.
#include <gtest/gtest.h>

#include "game/core/CutInfoEntity.hpp"
#include "game/core/DebugDefine.hpp"
#include "game/core/TableReader.hpp"

namespace corvane {
namespace {

Table<CutInfoEntity> readCuts(const std::string& body) {
    return readTable<CutInfoEntity>("cut", "type,val01,val02,val03,skip,auto,memo,con\n" + body, OnDataError::Collect);
}

TEST(CutInfoEntityTest, FieldsAreReadWithEscapesAndTheLineBreakRuleOnVal01Only) {
    const auto t = readCuts("player_text,A<MP_COMMA>B\\nC,x\\ny,<MP_DQ>q<MP_DQ>,s,1,memo\n");
    ASSERT_TRUE(t.ok());
    ASSERT_EQ(t.records.size(), 1u);
    const CutInfoEntity& c = t.records[0];
    EXPECT_EQ(c.type, "player_text");
    EXPECT_EQ(c.val01, "A,B\nC");
    EXPECT_EQ(c.val02, "x\\ny") << "val02 keeps backslash-n as two characters";
    EXPECT_EQ(c.val03, "\"q\"");
    EXPECT_EQ(c.skipStop, "s");
    EXPECT_EQ(c.auto_, "1");
    EXPECT_EQ(c.memo, "memo");
    // A line of seven fields has no condition, which is held as -1 at both ends.
    EXPECT_EQ(c.conNumMin, -1);
    EXPECT_EQ(c.conNumMax, -1);
}

TEST(CutInfoEntityTest, AQuotedFieldIsStillSplitAtItsComma) {
    const auto t = readCuts("player_text,\"a,b\",,,,,\n");
    ASSERT_EQ(t.records.size(), 1u);
    EXPECT_EQ(t.records[0].val01, "\"a");
    EXPECT_EQ(t.records[0].val02, "b\"");
}

TEST(CutInfoEntityTest, ContinueConditionsSelectCutsForTheContinueCount) {
    struct Case {
        std::string condition;  // the eighth field; "<none>" for a seven-field line
        int min, max;
        bool keptAt2;
    };
    // The part before the first dash is the minimum and the next one the maximum. A side without a
    // number falls back to 0 or 9999, blanks are ignored and a third part is dropped. So "-3"
    // means 0 to 3, and "3-x" means 3 to 9999, which leaves out count 2.
    const std::vector<Case> cases = {
        {"2-", 2, 9999, true},   {"0-1", 0, 1, false},  {"-3", 0, 3, true},     {"2-2", 2, 2, true},
        {"3-x", 3, 9999, false}, {"1-1", 1, 1, false},  {"x-y", 0, 9999, true}, {"-", 0, 9999, true},
        {" 2 - 4 ", 2, 4, true}, {"1-2-0", 1, 2, true}, {"", -1, -1, true},     {"<none>", -1, -1, true},
    };
    for (const Case& c : cases) {
        // The longer line carries a ninth field, which must not disturb the condition before it.
        const std::string line = c.condition == "<none>" ? "se,a,,,,," : "se,a,,,,,," + c.condition + ",ignored";
        const auto t = readCuts(line + "\n");
        ASSERT_TRUE(t.ok()) << c.condition;
        const CutInfoEntity& cut = t.records.at(0);
        EXPECT_EQ(cut.conNumMin, c.min) << c.condition;
        EXPECT_EQ(cut.conNumMax, c.max) << c.condition;
        EXPECT_EQ(cut.keepsForContinueCount(2), c.keptAt2) << c.condition;
    }
    // A cut without a condition is kept for every count.
    CutInfoEntity plain;
    // 100000 lies above 9999, the top of an open-ended condition, so having no condition is wider
    // than 0 to 9999.
    for (int n : {0, 1, 5, 100000}) EXPECT_TRUE(plain.keepsForContinueCount(n));
}

TEST(CutInfoEntityTest, TheTextEndMarkGoesOnTheSixTextTypesOnlyWhenSwitchedOn) {
    const std::string body =
        "player_text,a,,,,,\ngirl_text,a,,,,,\nold_text,a,,,,,\ndream_text,a,,,,,\n"
        "friend_text,a,,,,,\npicture_text,a,,,,,\nevent,a,,,,,\nse,a,,,,,\nPlayer_text,a,,,,,\n";
    // The switch is global and takes effect while a table is read, so each list is read under its
    // own setting. It ends switched off, so later tests get no marks.
    DebugDefine::DEBUG_TEXT_END_MARK = true;
    const auto on = readCuts(body);
    DebugDefine::DEBUG_TEXT_END_MARK = false;
    const auto off = readCuts(body);
    ASSERT_EQ(on.records.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        // The first six types get the mark. Player_text with a capital does not, so types are
        // matched by exact case.
        EXPECT_EQ(on.records[i].val01, i < 6 ? "a<color=red>/</color>" : "a") << on.records[i].type;
        EXPECT_EQ(off.records[i].val01, "a") << off.records[i].type;
    }
}

TEST(CutInfoEntityTest, DataErrorsNameTheLineAndColumn) {
    struct Case {
        std::string line;
        int column;
        std::string message;
    };
    // Columns start at 1, and a missing field is reported one past the end: the first line has 12
    // characters, hence 13. An empty line still counts as one field.
    const std::vector<Case> cases = {
        {"se,a,b,c,d,e", 13, "expected at least 7 fields, found 6"},
        {"se,a,,,,,,5", 11, "continue condition: expected minimum-maximum, found \"5\""},
        {"", 1, "expected at least 7 fields, found 1"},
    };
    for (const Case& c : cases) {
        // No error mode is passed here, so one bad line also costs the good record before it.
        const auto t = readTable<CutInfoEntity>("Scenario/Cut/d01/r01/cut01", "h\nse,ok,,,,,\n" + c.line + "\n");
        ASSERT_EQ(t.errors.size(), 1u) << c.line;
        EXPECT_TRUE(t.records.empty()) << "a table with an error gives no list";
        EXPECT_EQ(t.errors[0].format(), "Scenario/Cut/d01/r01/cut01:3:" + std::to_string(c.column) + ": " + c.message);
    }
}

TEST(CutInfoEntityTest, CollectingErrorsKeepsTheGoodLinesAndReportsEachBadOne) {
    const auto t = readCuts("se,1,,,,,\nshort\nse,2,,,,,\nse,3,,,,,,9\nse,4,,,,,\n");
    ASSERT_EQ(t.errors.size(), 2u);
    EXPECT_EQ(t.errors[0].line, 3);
    EXPECT_EQ(t.errors[1].line, 5);
    std::vector<std::string> kept;
    for (const auto& c : t.records) kept.push_back(c.val01);
    EXPECT_EQ(kept, (std::vector<std::string>{"1", "2", "4"}));
}

}  // namespace
}  // namespace corvane
