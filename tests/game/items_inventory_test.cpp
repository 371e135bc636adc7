// The inventory list: rows of the held items in table order, locked drags, and a tap on a row
// showing the item in the detail panel of the main scene.
#include <gtest/gtest.h>

#include "engine/input/EventSystem.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/items/ItemDisp.hpp"
#include "game/items/ItemDragDrop.hpp"
#include "game/items/ItemListView.hpp"
#include "tests/game/items_test_support.hpp"

namespace corvane {
namespace {

// A row as the shipped one is built: image, button, display and drag on the root, the sketch image
// as the child "ImageDessan".
constexpr const char* kRowTemplate = R"({
  "name": "ItemRow",
  "components": [
    { "type": "RectTransform", "sizeDelta": [100, 100] },
    { "type": "Image" },
    { "type": "Button" },
    { "type": "ItemDisp", "img": "ItemRow/ImageDessan", "btn": "ItemRow" },
    { "type": "ItemDragDrop" }
  ],
  "children": [
    { "name": "ImageDessan", "components": [ { "type": "RectTransform", "sizeDelta": [80, 80] },
                                             { "type": "Image", "raycastTarget": false } ] }
  ]
})";

// A list, a detail panel and a recording host wired by hand. A tap travels from the row to the
// host, which the list knows as its mainController, and from there to the panel the host points
// at.
class ItemInventoryTest : public ItemsWorldTest {
protected:
    void SetUp() override {
        ItemsWorldTest::SetUp();
        write("Templates/Main/ItemRow.json", kRowTemplate);
        // The table order is a to e; the tests save holdings in other orders and compare the rows
        // with this one.
        loadItems({itemLine("a"), itemLine("b"), itemLine("c"), itemLine("d"), itemLine("e")});
        host = makeHost();

        GameObject* panelObject = box("ItemDetailPanel", {0, 600}, {640, 400});
        panel = panelObject->addComponent<ItemDetailPanel>();
        panel->itemImage = box("Image", {0, 0}, {100, 100}, panelObject)->addComponent<Image>();
        panel->titleText = box("Title", {0, 200}, {400, 50}, panelObject)->addComponent<Text>();
        panel->detailText = box("Detail", {0, 100}, {400, 50}, panelObject)->addComponent<Text>();
        // The panel starts hidden, so the tap test can tell that the tap is what opened it.
        panel->hide();
        host->panel = panel;

        GameObject* listObject = box("ItemList", {0, 0}, {640, 120});
        list = listObject->addComponent<ItemListView>();
        list->contents = box("Contents", {0, 0}, {640, 120}, listObject);
        list->mainController = &host->gameObject();
    }

    // The rows after the frame in which the replaced ones were destroyed.
    std::vector<ItemDisp*> rows() {
        // Replaced rows stay children until the frame has run. Counting sooner after a second
        // repaint could give the three old rows plus the three new ones.
        driver.frames(1);
        std::vector<ItemDisp*> out;
        // A child without an ItemDisp comes back as null, which is why the order test checks each
        // pointer before using it.
        for (GameObject* row : list->contents->children()) out.push_back(row->getComponent<ItemDisp>());
        return out;
    }

    RecordingItemHost* host = nullptr;
    ItemDetailPanel* panel = nullptr;
    ItemListView* list = nullptr;
};

// Held are e, b, d and ghost; the table gives a, b, c, d, e. Going by the table leaves b, d, e: a
// and c are not held, and ghost has no table row to show.
TEST_F(ItemInventoryTest, RowsFollowTheTableOrderOfTheHeldItems) {
    // Saved out of table order, with an unheld item between them and a held id the table lacks.
    for (const char* id : {"e", "b", "d", "ghost"}) PrefUtils::saveItemHave(id, true);

    struct Case {
        bool drag;
    };
    // The second pass repaints over the rows of the first, so its count of three also shows that a
    // repaint replaces rows and does not add to them.
    for (const Case c : {Case{false}, Case{true}}) {
        list->repaint(c.drag);
        std::vector<ItemDisp*> shown = rows();
        // The size must be asserted first, because the loop below indexes an array of three
        // expected ids with it.
        ASSERT_EQ(shown.size(), 3u) << "drag " << c.drag;
        const char* expected[] = {"b", "d", "e"};
        for (std::size_t i = 0; i < shown.size(); ++i) {
            ASSERT_NE(shown[i], nullptr);
            ASSERT_NE(shown[i]->getItemEntity(), nullptr);
            EXPECT_EQ(shown[i]->getItemEntity()->id, expected[i]);
            EXPECT_EQ(shown[i]->img->sprite, std::string("Textures/Item/") + expected[i] + "_dessan");
            auto* drag = shown[i]->gameObject().getComponent<ItemDragDrop>();
            EXPECT_EQ(drag->itemEntity, shown[i]->getItemEntity()) << "the row hands its item to its drag";
            // The argument of repaint decides whether the drag component of a row is switched on.
            EXPECT_EQ(drag->enabled(), c.drag);
            const Transform& t = shown[i]->transform();
            // A row must sit in the list at its own size and with no offset left over from being
            // placed under its parent.
            EXPECT_EQ(t.localScale(), glm::vec3(1));
            EXPECT_EQ(t.localPosition(), glm::vec3(0));
        }
    }

    // The last repaint left the drags on, so the lock has something to switch off here.
    list->lockDrag();
    for (ItemDisp* row : rows()) EXPECT_FALSE(row->gameObject().getComponent<ItemDragDrop>()->enabled());
}

// With c and d held, shown[1] is d, so the texts expected below also prove that the tapped row was
// used and not the first one.
TEST_F(ItemInventoryTest, TappingARowShowsTheItemInTheDetailPanel) {
    PrefUtils::saveItemHave("c", true);
    PrefUtils::saveItemHave("d", true);
    list->repaint(false);
    std::vector<ItemDisp*> shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(panel->gameObject().activeSelf());

    // The click goes through the event system and the row's button, as a finger's tap would, and
    // not straight to the panel.
    ASSERT_TRUE(world.subsystem<EventSystem>().click(shown[1]->gameObject()));
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(panel->titleText->text, "Name of d");
    EXPECT_EQ(panel->detailText->text, "About d");
    EXPECT_EQ(panel->itemImage->sprite, "Textures/Item/d_dessan");

    panel->hide();
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(ItemInventoryTest, NoItemLeftMeansAnEmptyList) {
    PrefUtils::saveItemHave("a", true);
    list->repaint(true);
    // One row is shown first, so the empty list further down must come from rows being taken away.
    EXPECT_EQ(rows().size(), 1u);

    GameManager::deleteAllItem();
    list->repaint(true);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(GameManager::isHaveItemAtLeastOne());
}

// An item is held, so the empty list here comes from the template that cannot be found and not
// from a lack of items.
TEST_F(ItemInventoryTest, AMissingRowTemplateIsLoggedAndShowsNothing) {
    PrefUtils::saveItemHave("a", true);
    list->rowTemplate = "Templates/NoSuchRow";
    // The capture has to exist before the repaint, or the message would be gone by the time it is
    // looked for.
    LogCapture log;
    list->repaint(true);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(log.contains("NoSuchRow"));
}

}  // namespace
}  // namespace corvane
