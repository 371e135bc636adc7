// Item rows: palettes, speeds, the colour map, hit rules and the lenient cost and order.
#include <gtest/gtest.h>

#include "game/core/ItemEntity.hpp"
#include "game/core/TableReader.hpp"

namespace corvane {
namespace {

using Strings = std::vector<std::string>;
using ColorMap = std::map<std::string, std::string>;

// An item line with the given fields changed (column -> text).
std::string itemLine(const std::map<int, std::string>& changes) {
    // Position in this list is the column number the tests pass: 4 is the colour map, 5 and 6 the
    // first palette and its speed, 7 and 8 the second, 10 the hit rules, 11 the no-hit names, 13
    // the cost, 14 the order. The doubled backslash puts a backslash and an n into the row, which
    // loading turns into a real line break.
    std::vector<std::string> f{"apple",   "Apple\\nred", "apple", "0",         "", "red-blue-yellow",
                               "1.5",     "red--blue",   "2",     "ItemApple", "", "",
                               "Default", "1",           "10",    "",          "", "A fruit\\nround"};
    // at() throws for a column outside 0 to 17, so a wrong index fails the test and does not make
    // the row longer.
    for (const auto& [column, text] : changes) f.at(column) = text;
    std::string line;
    // Nothing is quoted here, so a changed text with a comma in it would push the later fields one
    // column along.
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
    return line;
}

// The header is the single word "h", so these tests rely on columns being found by position and
// not by name.
Table<ItemEntity> readItems(const std::string& line) {
    return readTable<ItemEntity>("Scenario/item", "h\n" + line + "\n");
}

TEST(ItemEntityTest, PalettesKeepEmptyPiecesAndTheSpeedWaitsForInit) {
    auto t = readItems(itemLine({}));
    ASSERT_TRUE(t.ok());
    ItemEntity& item = t.records.at(0);
    EXPECT_EQ(item.name, "Apple\nred");
    EXPECT_EQ(item.detail, "A fruit\nround");
    EXPECT_EQ(item.palette01, (Strings{"red", "blue", "yellow"}));
    // The text "red--blue" is cut at each dash, so the two dashes side by side leave an empty
    // piece between red and blue.
    EXPECT_EQ(item.palette02, (Strings{"red", "", "blue"}));
    EXPECT_EQ(item.mainPallete, item.palette01);
    EXPECT_EQ(item.mainSpeed, 0.0f) << "the speed is set by init, not by loading";
    item.changeMainPallete02();
    EXPECT_EQ(item.mainPallete, item.palette02);
    EXPECT_EQ(item.mainSpeed, 2.0f);
    // init goes back to the first palette and its speed even after the second was chosen, here
    // from 2 to 1.5.
    item.init();
    EXPECT_EQ(item.mainPallete, item.palette01);
    EXPECT_EQ(item.mainSpeed, 1.5f);
}

TEST(ItemEntityTest, TheColourMapSkipsEmptyPiecesAndKeepsPairs) {
    struct Case {
        std::string field;
        ColorMap map;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"red:gray", {{"red", "gray"}}},
        {"red:gray blue:clear", {{"red", "gray"}, {"blue", "clear"}}},
        {"red:gray  blue:clear ", {{"red", "gray"}, {"blue", "clear"}}},
        {"red:", {{"red", ""}}},
    };
    // Pairs are parted by blanks, so the doubled and trailing blanks of the fourth case give empty
    // pieces that are dropped; "red:" still counts as a pair, with an empty shown colour.
    for (const Case& c : cases) EXPECT_EQ(ItemEntity::parseColorDic(c.field), c.map) << c.field;
}

TEST(ItemEntityTest, HitRulesAndNoHitNames) {
    auto t = readItems(itemLine({{10, "hitA:spriteA_hitB:spriteB"}, {11, "Wall_Floor"}}));
    ASSERT_TRUE(t.ok());
    const ItemEntity& item = t.records.at(0);
    EXPECT_EQ(item.hitList, (std::vector<ItemEntity::HitCondition>{{"hitA", "spriteA"}, {"hitB", "spriteB"}}));
    EXPECT_EQ(item.noHitList, (Strings{"Wall", "Floor"}));

    auto empty = readItems(itemLine({}));
    EXPECT_TRUE(empty.records.at(0).hitList.empty());
    EXPECT_EQ(empty.records.at(0).noHitList, (Strings{""})) << "an empty field is one name that matches nothing";
}

TEST(ItemEntityTest, CostAndOrderAreLenient) {
    const std::vector<std::pair<std::string, int>> cases = {{"x", 0}, {" 2", 2}, {"", 0}, {"-1", -1}};
    for (const auto& [text, value] : cases) {
        // Cost and order get the same text in one row. Text that is no number reads as 0 in both,
        // while the same kind of text in a speed column is a data error.
        auto t = readItems(itemLine({{13, text}, {14, text}}));
        EXPECT_EQ(t.records.at(0).lifeCost, value) << text;
        EXPECT_EQ(t.records.at(0).order, value) << text;
    }
}

TEST(ItemEntityTest, DataErrorsOfTheItemTable) {
    struct Case {
        std::map<int, std::string> changes;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{{6, ""}}, "speed01: expected a decimal number, found \"\""},
        {{{8, "fast"}}, "speed02: expected a decimal number, found \"fast\""},
        {{{4, "red:gray blue"}}, "colorConvert: expected a colour pair chosen:shown, found \"blue\""},
        {{{4, "red:gray red:clear"}}, "colorConvert: colour \"red\" given twice"},
        {{{10, "hitA:s_hitB"}}, "hitCondition: expected a hit rule hitName:spriteName, found \"hitB\""},
    };
    for (const Case& c : cases) {
        auto t = readItems(itemLine(c.changes));
        // The count is asserted before errors[0] is read, and it also shows that one bad field
        // gives one error and not a chain of them.
        ASSERT_EQ(t.errors.size(), 1u) << c.message;
        EXPECT_EQ(t.errors[0].message, c.message);
    }
}

}  // namespace
}  // namespace corvane
