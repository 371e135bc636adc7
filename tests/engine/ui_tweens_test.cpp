// Canvas-group fades and flights across the canvas, inside sequences on the fixed clock.
#include <gtest/gtest.h>

#include "engine/tween/Sequence.hpp"
#include "engine/ui/UiTweens.hpp"
#include "tests/engine/ui_test_support.hpp"

namespace corvane {
namespace {

using testing_ui::UiWorld;

// Each test builds a UiWorld, appends tweens to a Sequence and steps ui.driver, so every value is
// read at a chosen moment of the fixed clock. Nothing moves between steps. The fade is timed from
// the end of the interval before it, and the flights are checked in canvas coordinates rather than
// local ones.
TEST(UiTweensTest, CanvasGroupFadesAfterItsWait) {
    UiWorld ui;
    auto* group = ui.box("Balloon", {0, 0}, {100, 100})->addComponent<CanvasGroup>();
    auto seq = Sequence::create(&ui.world);
    seq->appendInterval(4).append(tween::canvasGroupAlpha(*group, 0, 0.5, Ease::Linear));
    ui.driver.advance(4);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    ui.driver.advance(0.25);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
    ui.driver.advance(0.25);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST(UiTweensTest, CanvasMoveFliesToAnotherElementWhateverTheParentsScale) {
    UiWorld ui;
    GameObject* list = ui.box("List", {0, 0}, {640, 200});
    list->transform().setLocalScale({0.5f, 0.5f, 1});
    auto* row = ui.box("Row", {100, 100}, {80, 80}, list)->getComponent<RectTransform>();
    auto* copy = ui.box("DraggingObject", {500, 900}, {80, 80})->getComponent<RectTransform>();
    // The list's 0.5 scale makes the row's local position differ from its canvas position, so the
    // target is read in the space canvasMove flies through.
    glm::vec2 target = row->canvasPosition();
    auto seq = Sequence::create(&ui.world);
    seq->append(tween::canvasMove(*copy, target, 0.5, Ease::Linear));
    ui.driver.advance(0.25);
    EXPECT_NEAR(copy->canvasPosition().x, (500 + target.x) / 2, 1e-3);
    ui.driver.advance(0.25);
    EXPECT_NEAR(copy->canvasPosition().x, target.x, 1e-3);
    EXPECT_NEAR(copy->canvasPosition().y, target.y, 1e-3);

    auto back = Sequence::create(&ui.world);
    back->append(tween::canvasMove(*copy, {0, 0}, 0.5));
    // Destroyed before the sequence has taken a step, so the driver meets a tween whose element is
    // already going away.
    ui.world.destroy(&copy->gameObject());
    ui.driver.advance(0.5);  // the tween stops with its element instead of touching it
    EXPECT_FALSE(back->isPlaying());
}

}  // namespace
}  // namespace corvane
