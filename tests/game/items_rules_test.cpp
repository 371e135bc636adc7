// The item record's rules as the drawing uses them: the sprite for a drop position, the refused
// objects and the colour shown on the item for a chosen colour.
#include <gtest/gtest.h>

#include "game/core/ItemEntity.hpp"
#include "game/core/TableReader.hpp"
#include "tests/game/items_test_support.hpp"

namespace corvane {
namespace {

ItemEntity readItem(const std::map<int, std::string>& changes) {
    auto table = readTable<ItemEntity>("Scenario/item", "header\n" + itemLine("apple", changes) + "\n");
    EXPECT_TRUE(table.ok());
    return table.records.at(0);
}

TEST(ItemRulesTest, SpriteForADropPositionIsTheFirstMatchingRule) {
    const ItemEntity item = readItem({{10, "HitTable:OnTable_HitHand:InHand_HitTable:Second"}});
    struct Case {
        const char* position;
        const char* sprite;  // none: no rule
    };
    const Case cases[] = {{"HitTable", "OnTable"}, {"HitHand", "InHand"}, {"hittable", nullptr}, {"", nullptr}};
    for (const Case& c : cases) {
        const std::string* sprite = item.spriteNameFor(c.position);
        if (!c.sprite) {
            EXPECT_EQ(sprite, nullptr) << c.position;
            continue;
        }
        ASSERT_NE(sprite, nullptr) << c.position;
        EXPECT_EQ(*sprite, c.sprite) << c.position;
    }
}

TEST(ItemRulesTest, RefusedObjectsAreTheExactNamesOfTheNoHitList) {
    struct Case {
        const char* noHitList;
        const char* object;
        bool refused;
    };
    const Case cases[] = {
        {"HitGirl_HitCat", "HitCat", true},
        {"HitGirl_HitCat", "HitGirl", true},
        {"HitGirl_HitCat", "hitcat", false},
        {"HitGirl_HitCat", "HitCa", false},
        {"", "", false},  // an empty field gives one empty name, which matches no object
        {"", "HitGirl", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readItem({{11, c.noHitList}}).refusesDropOn(c.object), c.refused) << c.noHitList << " / " << c.object;
}

TEST(ItemRulesTest, ShownColourIsTheConversionOrTheChosenColourItself) {
    const ItemEntity item = readItem({{4, "red:gray  blue:clear"}});
    struct Case {
        const char* chosen;
        const char* shown;
    };
    const Case cases[] = {{"red", "gray"}, {"blue", "clear"}, {"yellow", "yellow"}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(item.shownColorId(c.chosen), c.shown) << c.chosen;
}

}  // namespace
}  // namespace corvane
