// Reaction rows and the flag-list format of their conditions and results.
#include <gtest/gtest.h>

#include "game/core/ReactionEntity.hpp"
#include "game/core/TableReader.hpp"

namespace corvane {
namespace {

using Flags = std::vector<FlagEntity>;

// Covers how a reaction row becomes a ReactionEntity, from the small flag format up to whole table
// rows. parseFlag is tested on its own first, with good fields and with fields that make it throw
// DataError. The later tests send rows through readTable, where the same failure turns into an
// entry in the table's error list with a line and a column.
TEST(ReactionEntityTest, FlagListsSplitAtSpacesThenColons) {
    struct Case {
        std::string field;
        Flags flags;
    };
    // An empty field means no flags, not an error. A piece needs its colon, but either side of it
    // may be empty, and anything after a second colon is dropped: "a:1:2" gives name a with value
    // 1.
    const std::vector<Case> cases = {
        {"", {}},
        {"clear:1 door:open", {{"clear", "1"}, {"door", "open"}}},
        {"x:1 y:", {{"x", "1"}, {"y", ""}}},
        {":v", {{"", "v"}}},
        {"a:1:2", {{"a", "1"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseFlag(c.field), c.flags) << c.field;
}

// Spaces separate strictly, so a doubled, leading or trailing space produces an empty piece. That
// piece has no colon and is rejected like "door".
TEST(ReactionEntityTest, APieceWithoutAColonIsADataError) {
    for (const std::string field : {"door", "a:1 b", "a:1  b:2", " a:1", "a:1 "})
        EXPECT_THROW(parseFlag(field), DataError) << '"' << field << '"';
}

// Columns count from zero: the number and the memo in columns 0 and 1 are passed over, and state
// is column 2.
TEST(ReactionEntityTest, ColumnsTwoToNineAreReadAsTheyStand) {
    const auto t = readTable<ReactionEntity>(
        "reaction",
        "no,memo,state,cond,item,color,pos,result,set,cut\n"
        "1,skip,normal,happy:1,REGIST_LAST_ITEM,REGIST_COLOR,hitA,glad,happy:2 seen:y,cut<MP_COMMA>1\n");
    ASSERT_TRUE(t.ok());
    const ReactionEntity& r = t.records.at(0);
    EXPECT_EQ(r.state, "normal");
    EXPECT_EQ(r.conditionflagList, (Flags{{"happy", "1"}}));
    EXPECT_EQ(r.triggerItemId, ReactionEntity::REGIST_LAST_ITEM);
    EXPECT_EQ(r.colorId, ReactionEntity::REGIST_COLOR);
    EXPECT_EQ(r.positionId, "hitA");
    EXPECT_EQ(r.resultState, "glad");
    EXPECT_EQ(r.resultflagList, (Flags{{"happy", "2"}, {"seen", "y"}}));
    EXPECT_EQ(r.cutId, "cut<MP_COMMA>1") << "reaction rows apply no escapes";
}

TEST(ReactionEntityTest, DataErrorsPointAtTheFlagFieldOrTheLineEnd) {
    struct Case {
        std::string line;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"1,,s,ok:1,,,,,bad,c", "reaction:2:15: resultflagList: expected a flag name:value, found \"bad\""},
        {"1,,s,nocolon,,,,,,c", "reaction:2:6: conditionflagList: expected a flag name:value, found \"nocolon\""},
        {"1,,s,,,,,,", "reaction:2:11: expected at least 10 fields, found 9"},
    };
    for (const Case& c : cases) {
        const auto t = readTable<ReactionEntity>("reaction", "h\n" + c.line);
        ASSERT_EQ(t.errors.size(), 1u) << c.line;
        EXPECT_EQ(t.errors[0].format(), c.error);
    }
}

}  // namespace
}  // namespace corvane
