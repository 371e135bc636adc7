// Item pictures: the look chosen by drop position, drawing order, colour with the mask reveal in
// ten steps, the hide that leaves the item inactive, and the mirror's frame.
#include <gtest/gtest.h>

#include "engine/scene/SceneLoader.hpp"
#include "game/items/ItemCommon.hpp"
#include "game/items/ItemMirrorr.hpp"
#include "tests/game/items_test_support.hpp"

namespace corvane {
namespace {

// Three looks (one with a sprite child of its own), a hit area and the mask; the mirror adds a frame.
constexpr const char* kPictureTemplate = R"({
  "name": "ItemCup",
  "components": [ { "type": "%TYPE%", "sprites": ["ItemCup/Default", "ItemCup/OnTable", "ItemCup/Fly"],
                    "hits": ["ItemCup/Hit"], "mask": "ItemCup/Mask" %FRAME% } ],
  "children": [
    { "name": "Default", "components": [ { "type": "SpriteRenderer", "sortingOrder": 1 } ],
      "children": [ { "name": "Shine", "components": [ { "type": "SpriteRenderer", "sortingOrder": 7 } ] },
                    { "name": "Empty" } ] },
    { "name": "OnTable", "components": [ { "type": "SpriteRenderer" } ] },
    { "name": "Fly", "components": [ { "type": "SpriteRenderer" } ] },
    { "name": "Hit", "components": [ { "type": "BoxCollider" } ] },
    { "name": "Mask", "components": [ { "type": "SpriteMask", "enabled": false } ] },
    { "name": "Frame", "components": [ { "type": "SpriteRenderer" } ] }
  ]
})";

// Fills the shared template for one component type. Both pictures keep "ItemCup" as their root
// name, so paths such as "ItemCup/Frame" hold in the mirror's file too.
std::string pictureTemplate(const std::string& type) {
    std::string text = kPictureTemplate;
    auto replace = [&](const std::string& what, const std::string& with) {
        // Only the first match is replaced, and the marker must be in the text: a failed find
        // gives npos, and replace then throws.
        text.replace(text.find(what), what.size(), with);
    };
    replace("%TYPE%", type);
    // The frame text brings its own leading comma, so leaving it out for the plain item still
    // gives valid JSON.
    replace("%FRAME%", type == "ItemMirrorr" ? R"(, "frame": "ItemCup/Frame")" : "");
    return text;
}

// One picture made from a real template, plus two items to place it with. The tests watch two
// things that can differ: the looks that are active, and the look the picture holds as current.
class ItemPictureTest : public ItemsWorldTest {
protected:
    void SetUp() override {
        ItemsWorldTest::SetUp();
        write("Templates/Items/ItemCup.json", pictureTemplate("ItemCommon"));
        write("Templates/Items/ItemMirror.json", pictureTemplate("ItemMirrorr"));
        // "cup" has two position rules and a default look that exists. "odd" has no rules and a
        // default that names no sprite, for the case where nothing can be shown.
        loadItems({itemLine("cup", {{10, "HitTable:OnTable_HitSky:Fly"}, {12, "Default"}}),
                   itemLine("odd", {{12, "NoSuchSprite"}})});
        // These are copies, so the tests can pass them around without depending on the table's own
        // storage.
        cup = *GameManager::getItemEntity("cup");
        odd = *GameManager::getItemEntity("odd");
        item = instantiate(world, "Templates/Items/ItemCup");
        ASSERT_NE(item, nullptr);
        picture = item->getComponent<ItemCommon>();
        ASSERT_NE(picture, nullptr);
        driver.frames(1);  // the picture starts
    }

    SpriteRenderer* sprite(const char* path) { return item->find(path)->getComponent<SpriteRenderer>(); }
    // The names of the active looks.
    std::string shown() {
        // Names are joined with a plus sign, so two looks active at once read as "Default+Fly" and
        // cannot pass for one. The look's own flag is read, not that of its parents.
        std::string names;
        for (const auto& s : picture->sprites)
            if (s->gameObject().activeSelf()) names += (names.empty() ? "" : "+") + s->gameObject().name();
        return names;
    }
    std::string current() { return picture->currentSprite ? picture->currentSprite->gameObject().name() : "none"; }

    ItemEntity cup, odd;
    GameObject* item = nullptr;
    ItemCommon* picture = nullptr;
};

// The hit areas are switched off when the picture starts and come on with drawFinish, so an
// unfinished drawing cannot be hit.
TEST_F(ItemPictureTest, StartsWithItsHitAreasOffUntilTheDrawingIsFinished) {
    EXPECT_FALSE(item->find("Hit")->activeSelf());
    EXPECT_FLOAT_EQ(picture->mask->alphaCutoff, 1);
    picture->drawFinish();
    EXPECT_TRUE(item->find("Hit")->activeSelf());
}

// setPosition remembers the last position and does nothing when it is given again. A new position
// picks the look named by the item's rule for it, or else the item's default look.
TEST_F(ItemPictureTest, LookFollowsTheDropPosition) {
    picture->setPosition("HitTable", cup);
    EXPECT_EQ(shown(), "OnTable");
    // The same spot again acts not at all: a look switched by hand stays.
    picture->setType("Fly");
    picture->setPosition("HitTable", cup);
    EXPECT_EQ(shown(), "Fly");
    // setType changes what is visible but not the current look, so the two now disagree.
    EXPECT_EQ(current(), "OnTable");

    struct Step {
        const char* position;
        const ItemEntity* entity;
        const char* shown;
        const char* current;
    };
    // The steps build on each other. In the last one no look is found, so everything is hidden
    // while the current look stays the "Default" of the step before.
    const Step steps[] = {
        {"HitSky", &cup, "Fly", "Fly"},
        {"HitFloor", &cup, "Default", "Default"},  // no rule: the default look
        {"HitTable", &odd, "", "Default"},         // no rule and no sprite of that name: nothing shows
    };
    for (const Step& s : steps) {
        picture->setPosition(s.position, *s.entity);
        EXPECT_EQ(shown(), s.shown) << s.position;
        EXPECT_EQ(current(), s.current) << s.position;
        // The position is remembered even when no look could be found for it.
        EXPECT_EQ(picture->prevPosition, s.position);
    }
}

TEST_F(ItemPictureTest, OrderGoesToEveryLookAndNotToTheirChildren) {
    // This makes "Fly" current, so the change to "Default" made by setOrder can be seen.
    picture->setPosition("HitSky", cup);
    picture->setOrder(3000);
    EXPECT_EQ(current(), "Default") << "the order makes the first look current";
    for (const auto& s : picture->sprites) EXPECT_EQ(s->sortingOrder, 3000) << s->gameObject().name();
    // The child keeps the 7 from the template, since the order is set on the looks alone.
    EXPECT_EQ(sprite("Default/Shine")->sortingOrder, 7);
}

TEST_F(ItemPictureTest, TypeShowsOnlyTheNamedLookAndKeepsTheCurrentOne) {
    picture->setPosition("HitTable", cup);
    struct Case {
        const char* name;
        const char* shown;
    };
    for (const Case& c : {Case{"Fly", "Fly"}, Case{"Nothing", ""}}) {
        picture->setType(c.name);
        EXPECT_EQ(shown(), c.shown) << c.name;
        // setSpriteDirect must end in the same state as setType: the named look or none is shown,
        // and the current look is untouched.
        picture->setSpriteDirect(c.name);
        EXPECT_EQ(shown(), c.shown) << c.name;
        EXPECT_EQ(current(), "OnTable");
    }
}

// setColor tints the looks and the sprites below them, then uncovers the result by raising the
// mask's cutoff by 0.1 a frame.
TEST_F(ItemPictureTest, ColourOnAnActiveItemIsRevealedInTenSteps) {
    const Color red = GameManager::colorConverter("red");
    picture->setColor("red");
    for (const char* path : {"Default", "OnTable", "Fly", "Default/Shine"})
        EXPECT_EQ(sprite(path)->color(), red) << path;
    // The first step is taken inside setColor itself, so the cutoff is already 0.1 before a frame
    // has run. The tenth comes after nine frames, reaches 1 and switches the mask off.
    for (int step = 1; step <= 10; ++step) {
        EXPECT_NEAR(picture->mask->alphaCutoff, 0.1f * step, 1e-4) << "step " << step;
        EXPECT_EQ(picture->mask->enabled(), step < 10) << "the mask goes off with the tenth step";
        driver.frames(1);
    }
    EXPECT_TRUE(item->activeSelf());
}

TEST_F(ItemPictureTest, ColourOnAnInactiveItemTakesNoReveal) {
    item->setActive(false);
    // A running reveal would have reached 0.4 after three frames, so a cutoff still at 0.5 shows
    // that none was started.
    picture->mask->alphaCutoff = 0.5f;
    picture->setColor("blue");
    driver.frames(3);
    EXPECT_FLOAT_EQ(picture->mask->alphaCutoff, 0.5f);
    EXPECT_FALSE(picture->mask->enabled());
    item->setActive(true);
    // The tint was applied while the item was off, so it is there as soon as the item comes back.
    EXPECT_EQ(sprite("Default")->color(), GameManager::colorConverter("blue"));
    EXPECT_EQ(sprite("Default/Shine")->color(), GameManager::colorConverter("blue"));
}

// The direct way differs from setColor in two points: the sprites below the looks keep their
// white, and the mask stays out of it.
TEST_F(ItemPictureTest, DirectColourTintsTheLooksAtOnceAndLeavesTheirChildren) {
    picture->setDirectColor("yellow");
    EXPECT_EQ(sprite("OnTable")->color(), GameManager::colorConverter("yellow"));
    EXPECT_EQ(sprite("Default/Shine")->color(), Color::white());
    EXPECT_FALSE(picture->mask->enabled());
    EXPECT_FLOAT_EQ(picture->mask->alphaCutoff, 1);
}

// The hide runs the reveal backwards: 0.9 straight after the call, then 0.1 less with each frame.
// The ninth frame of the loop takes the tenth step, which switches off both the mask and the item.
TEST_F(ItemPictureTest, ClearingHidesInTenStepsAndLeavesTheItemInactive) {
    picture->clearColor();
    for (int step = 1; step < 10; ++step) {
        EXPECT_NEAR(picture->mask->alphaCutoff, 1 - 0.1f * step, 1e-4) << "step " << step;
        EXPECT_TRUE(picture->mask->enabled()) << "step " << step;
        EXPECT_TRUE(item->activeSelf()) << "step " << step;
        driver.frames(1);
    }
    EXPECT_FALSE(item->activeSelf()) << "the tenth step hides the item";
    EXPECT_FALSE(picture->mask->enabled());
    // The object stays in the world, so pointers to it remain good and it can be activated again.
    EXPECT_FALSE(item->isDestroying()) << "hidden, not destroyed";
}

TEST_F(ItemPictureTest, MirrorFrameComesInFrontOfEveryItem) {
    GameObject* mirror = instantiate(world, "Templates/Items/ItemMirror");
    ASSERT_NE(mirror, nullptr);
    auto* m = mirror->getComponent<ItemMirrorr>();
    ASSERT_NE(m, nullptr);
    // The looks get the preview order first, then the frame is raised to 5000 on its own. The last
    // check compares the two, so it also fails if the preview order is ever raised to 5000 or
    // above.
    m->setOrder(GameDefine::ORDER_ITEM_PREVIEW);
    m->setOrderFrameFront();
    EXPECT_EQ(m->frame->sortingOrder, 5000);
    EXPECT_GT(m->frame->sortingOrder, m->sprites.front()->sortingOrder);
}

}  // namespace
}  // namespace corvane
