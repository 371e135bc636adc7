// Which UI element a pointer hits: front to back by sibling order and canvas sorting, through
// groups that do not block raycasts, past inactive, disabled and non-target graphics, within masks.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiRaycast.hpp"
#include "tests/engine/ui_test_support.hpp"

namespace corvane {
namespace {

using testing_ui::UiWorld;

std::string hitName(UiWorld& ui, glm::vec2 canvasPoint) {
    auto hit = raycastUi(ui.world, ui.canvas->canvasToScreen(canvasPoint));
    return hit ? hit->object->name() : "none";
}

class UiRaycastTest : public ::testing::Test {
protected:
    // Back overlaps Front in the square (150..200, 150..200), outside Child at (160..180); Child sits inside Front.
    void SetUp() override {
        back = ui.box("Back", {100, 100}, {100, 100});
        front = ui.box("Front", {150, 150}, {100, 100});
        child = ui.box("Child", {10, 10}, {20, 20}, front);
    }
    UiWorld ui{1280, 720};  // letterboxed, so screen pixels and canvas units differ
    GameObject* back;
    GameObject* front;
    GameObject* child;
};

TEST_F(UiRaycastTest, LaterSiblingsAndChildrenAreOnTop) {
    EXPECT_EQ(hitName(ui, {120, 120}), "Back");
    EXPECT_EQ(hitName(ui, {190, 190}), "Front");
    EXPECT_EQ(hitName(ui, {165, 165}), "Child");
    EXPECT_EQ(hitName(ui, {300, 300}), "none");
    back->setAsLastSibling();
    EXPECT_EQ(hitName(ui, {190, 190}), "Back");
    EXPECT_EQ(hitName(ui, {165, 165}), "Back");
}

TEST_F(UiRaycastTest, WhatDoesNotTakeTapsLetThePointerThrough) {
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* atOverlap;  // hit at (190, 190)
        const char* atChild;    // hit at (165, 165)
    };
    const std::vector<Case> cases = {
        {"front inactive", [&] { front->setActive(false); }, "Back", "Back"},
        {"front image disabled", [&] { front->getComponent<Image>()->setEnabled(false); }, "Back", "Child"},
        {"front not a raycast target", [&] { front->getComponent<Image>()->raycastTarget = false; }, "Back", "Child"},
        {"front group does not block", [&] { front->addComponent<CanvasGroup>()->blocksRaycasts = false; }, "Back",
         "Back"},
        {"front group not interactable still blocks", [&] { front->addComponent<CanvasGroup>()->interactable = false; },
         "Front", "Child"},
        {"front group invisible still blocks", [&] { front->addComponent<CanvasGroup>()->alpha = 0; }, "Front",
         "Child"},
        {"child's own group restores blocking",
         [&] {
             front->addComponent<CanvasGroup>()->blocksRaycasts = false;
             auto* g = child->addComponent<CanvasGroup>();
             g->ignoreParentGroups = true;
         },
         "Back", "Child"},
        {"canvas disabled", [&] { ui.canvas->setEnabled(false); }, "none", "none"},
    };
    for (const Case& c : cases) {
        SetUp();  // a fresh trio on top of the previous ones
        c.change();
        EXPECT_EQ(hitName(ui, {190, 190}), c.atOverlap) << c.what;
        EXPECT_EQ(hitName(ui, {165, 165}), c.atChild) << c.what;
        // Take this trio out of the way for the next case.
        ui.canvas->setEnabled(true);
        for (GameObject* g : {back, front}) ui.world.destroyImmediate(g);
    }
}

TEST_F(UiRaycastTest, HigherSortingCanvasesAreOnTopWhateverTheirOrder) {
    GameObject* overlay = ui.world.createObject("Overlay");
    auto* overlayCanvas = overlay->addComponent<Canvas>();
    ui.box("Cover", {0, 0}, {640, 1136}, overlay);
    EXPECT_EQ(hitName(ui, {120, 120}), "Cover");
    overlayCanvas->sortingOrder = -1;
    EXPECT_EQ(hitName(ui, {120, 120}), "Back");
    EXPECT_EQ(hitName(ui, {600, 1000}), "Cover");
}

TEST_F(UiRaycastTest, MasksClipWhatLiesOutsideThem) {
    // The child pokes out of its masked parent on the right.
    front->addComponent<RectMask>();
    ui.box("Poking", {90, 40}, {40, 20}, front);
    EXPECT_EQ(hitName(ui, {245, 195}), "Poking");
    EXPECT_EQ(hitName(ui, {260, 195}), "none");
}

TEST_F(UiRaycastTest, TextsTakeTapsToo) {
    GameObject* label = ui.box("Label", {20, 20}, {60, 20}, front, false);
    label->addComponent<Text>()->text = "OK";
    EXPECT_EQ(hitName(ui, {200, 180}), "Label");
    label->getComponent<Text>()->raycastTarget = false;
    EXPECT_EQ(hitName(ui, {200, 180}), "Front");
}

}  // namespace
}  // namespace corvane
