// Room event rows: no escapes, "del" exactly, colon lists, the lenient round.
#include <gtest/gtest.h>

#include "game/core/EventEntity.hpp"
#include "game/core/TableReader.hpp"

namespace corvane {
namespace {

EventEntity readEvent(const std::string& line) {
    auto t = readTable<EventEntity>("event", "h\n" + line + "\n");
    EXPECT_TRUE(t.ok()) << line;
    return t.records.empty() ? EventEntity{} : t.records[0];
}

TEST(EventEntityTest, OnlyTheExactWordDelHidesTheObject) {
    struct Case {
        std::string field;
        bool display;
    };
    const std::vector<Case> cases = {{"del", false}, {"DEL", true}, {"Del", true}, {"dele", true},
                                     {" del", true}, {"", true},    {"show", true}};
    // The word sits in the sixth of the nine fields. The field is not trimmed, so " del" leaves
    // the object shown.
    for (const Case& c : cases)
        EXPECT_EQ(readEvent("obj,,,,," + c.field + ",,,").display, c.display) << '"' << c.field << '"';
}

TEST(EventEntityTest, ColonListsKeepTheNonEmptyPiecesInOrder) {
    struct Case {
        std::string field;
        std::vector<std::string> pieces;
    };
    // Empty pieces vanish wherever the colons stand, while repeated ones are kept: "b:a:b" gives
    // three pieces.
    const std::vector<Case> cases = {{"a::b", {"a", "b"}}, {"", {}},       {":", {}},
                                     {"a", {"a"}},         {":a:", {"a"}}, {"b:a:b", {"b", "a", "b"}}};
    for (const Case& c : cases) {
        // The same text fills the fourth, fifth and eighth fields, so one row checks all three
        // lists.
        const EventEntity e = readEvent("obj,,," + c.field + "," + c.field + ",,," + c.field + ",");
        EXPECT_EQ(e.refFlagList, c.pieces) << c.field;
        EXPECT_EQ(e.refItemList, c.pieces) << c.field;
        EXPECT_EQ(e.setFlagList, c.pieces) << c.field;
    }
}

TEST(EventEntityTest, FieldsAreReadWithoutEscapesAndTheRoundIsLenient) {
    const EventEntity e = readEvent("door<MP_COMMA>1, 2,s01,f1,i1,,cut\\n1,f2,note");
    EXPECT_EQ(e.eventId, "door<MP_COMMA>1") << "event rows apply no escapes";
    EXPECT_EQ(e.round, 2);
    EXPECT_EQ(e.eventStep, "s01");
    // The field holds a backslash and an n, and both survive.
    EXPECT_EQ(e.cutId, "cut\\n1");
    EXPECT_EQ(e.memo, "note");
    EXPECT_FALSE(e.commonFlg) << "only the common table's loader sets it";
    // "1.0" is not an integer to this rule, so it gives -1 and not 1.
    for (std::string round : {"", "x", "1.0"}) EXPECT_EQ(readEvent("obj," + round + ",,,,,,,").round, -1) << round;
}

TEST(EventEntityTest, ALineOfEightFieldsIsADataError) {
    const auto t = readTable<EventEntity>("Scenario/Cut/common/event/event", "h\nobj,1,,,,,,\n");
    ASSERT_EQ(t.errors.size(), 1u);
    // The row is 11 characters long with seven commas, hence eight fields; column 12 is the place
    // just past its end.
    EXPECT_EQ(t.errors[0].format(), "Scenario/Cut/common/event/event:2:12: expected at least 9 fields, found 8");
}

}  // namespace
}  // namespace corvane
