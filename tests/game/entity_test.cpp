// Field rules shared by every record: the line-break rule and the integer and decimal rules.
#include <gtest/gtest.h>

#include <climits>

#include "game/core/Entity.hpp"

namespace corvane {
namespace {

// Runs the text rules of Entity over tables of inputs, then reads a small record to show them at
// work behind the shared cursor. Integers fall back to the caller's default, while decimals report
// failure as an empty optional. The default passed here is -1, and no valid case equals it, so -1
// in the table means the text was refused.
TEST(EntityTest, LenientIntegersTakeTheDefaultOnAnyFailure) {
    struct Case {
        std::string text;
        int expected;
    };
    // Blanks around the number are ignored, blanks inside it are not. Both ends of the int range
    // are accepted, and one step past either is a failure, not a clamped value.
    const std::vector<Case> cases = {
        {"42", 42},
        {" 2", 2},
        {"2 ", 2},
        {"\t-7\r", -7},
        {"+5", 5},
        {"-0", 0},
        {"", -1},
        {" ", -1},
        {"x", -1},
        {"1x", -1},
        {"1.5", -1},
        {"1,000", -1},
        {"- 5", -1},
        {"+", -1},
        {"--1", -1},
        {"0x10", -1},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", -1},
        {"-2147483649", -1},
        {"99999999999999999999", -1},
        {"１２", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Entity::parseInt(c.text, -1), c.expected) << '"' << c.text << '"';
}

TEST(EntityTest, DecimalsUseAPointWhateverTheLocale) {
    struct Case {
        std::string text;
        std::optional<float> expected;
    };
    // A decimal comma is refused, not read as 1. The value 1e99 is well formed but too large for a
    // float, and gives no value instead of infinity.
    const std::vector<Case> cases = {
        {"1.5", 1.5f},          {" 0.25 ", 0.25f},     {"-2", -2.0f},          {"+.5", 0.5f},
        {"3.", 3.0f},           {"1e2", 100.0f},       {"1,5", std::nullopt},  {"", std::nullopt},
        {"inf", std::nullopt},  {"nan", std::nullopt}, {"1.5s", std::nullopt}, {"0x1p3", std::nullopt},
        {"1e99", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Entity::tryParseFloat(c.text), c.expected) << '"' << c.text << '"';
}

TEST(EntityTest, NewlineTurnsEveryBackslashNPairIntoALineFeed) {
    EXPECT_EQ(Entity::newline("a\\nb\\n"), "a\nb\n");
    // The input is two backslashes and an n. The first backslash has no n after it and stays; the
    // second forms the pair.
    EXPECT_EQ(Entity::newline("\\\\n"), "\\\n") << "the pair is found left to right";
    EXPECT_EQ(Entity::newline("a\\tb\\"), "a\\tb\\") << "other escapes and a lone backslash stay";
}

// A record that reads in column order.
class CursorRecord : public Entity {
public:
    std::string a;
    int b = 0;
    // The reads must follow the column order, since each one moves index on by one field.
    void createFromCsvToken(std::vector<std::string>& token) override {
        a = getValue(token);
        b = getValueInt(token, 9);
    }
};

TEST(EntityTest, TheCursorReadsFieldsInOrderWithTheLineBreakRule) {
    CursorRecord r;
    std::vector<std::string> token{"x\\ny", " 3", "rest"};
    r.createFromCsvToken(token);
    EXPECT_EQ(r.a, "x\ny");
    EXPECT_EQ(r.b, 3);
    EXPECT_EQ(r.index, 2);

    CursorRecord shortLine;
    std::vector<std::string> one{"only"};
    try {
        shortLine.createFromCsvToken(one);
        FAIL() << "reading past the line is a data error";
    } catch (const DataError& e) {
        // Field 0 was read, so the error names field 1, counted from zero. The default 9 covers
        // text that is not a number, not a field that is absent.
        EXPECT_EQ(e.field(), 1u);
    }
}

}  // namespace
}  // namespace corvane
