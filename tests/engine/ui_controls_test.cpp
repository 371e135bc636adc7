// Toggles and sliders driven by the pointer.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "tests/engine/ui_test_support.hpp"

namespace corvane {
namespace {

using testing_ui::UiWorld;

// Drives a toggle and a slider with simulated pointer input and compares the control's value, the
// parts it displays and the notices it sends. Each listener appends to a local vector, so the
// checks cover both the number and the order of the notices. The steps within a test build on one
// another: the control keeps the state the last gesture left, and later changes such as clearing
// interactable act on that state.
TEST(UiControlsTest, ToggleFlipsOnClickAndShowsItsMark) {
    UiWorld ui;
    GameObject* box = ui.box("Vibe", {100, 100}, {50, 50});
    GameObject* mark = ui.box("Check", {10, 10}, {30, 30}, box);
    auto* toggle = box->addComponent<Toggle>();
    toggle->graphic = mark->getComponent<Image>();
    std::vector<bool> heard;
    toggle->onValueChanged.connect([&](bool on) { heard.push_back(on); });

    ui.tap({105, 105});
    // The toggle starts on, so the first tap turns it off and hides the mark.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->getComponent<Image>()->enabled());
    ui.tap({105, 105});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    // Turning it off silently first leaves setIsOn(false) with nothing to change.
    toggle->setIsOnWithoutNotify(false);
    toggle->setIsOn(false);
    EXPECT_EQ(heard.size(), 2u) << "no change, no notice";
    box->addComponent<CanvasGroup>()->interactable = false;
    ui.tap({105, 105});
    EXPECT_FALSE(toggle->isOn());
}

TEST(UiControlsTest, SliderFollowsPressAndDrag) {
    UiWorld ui;
    // A 200-wide slider from x 100; its fill area and handle area span it.
    GameObject* slider = ui.box("Bgm", {100, 500}, {200, 40});
    GameObject* fillArea = ui.box("Fill Area", {0, 0}, {200, 40}, slider, false);
    GameObject* fill = ui.box("Fill", {0, 0}, {0, 0}, fillArea);
    GameObject* handleArea = ui.box("Handle Area", {0, 0}, {200, 40}, slider, false);
    GameObject* handle = ui.box("Handle", {0, 0}, {20, 40}, handleArea);
    auto* s = slider->addComponent<Slider>();
    s->fillRect = fill->getComponent<RectTransform>();
    s->handleRect = handle->getComponent<RectTransform>();
    std::vector<float> heard;
    s->onValueChanged.connect([&](float v) { heard.push_back(v); });

    ui.down({150, 520});
    // (150 - 100) / 200 = 0.25; the drag to x 250 then gives 0.75.
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    EXPECT_FLOAT_EQ(fill->getComponent<RectTransform>()->anchorMax.x, 0.25f);
    EXPECT_FLOAT_EQ(handle->getComponent<RectTransform>()->anchorMin.x, 0.25f);
    ui.move({250, 530});
    EXPECT_FLOAT_EQ(s->value(), 0.75f);
    ui.move({400, 530});
    EXPECT_FLOAT_EQ(s->value(), 1.0f) << "clamped at the end";
    ui.up({400, 530});
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));

    s->minValue = 0;
    s->maxValue = 10;
    s->wholeNumbers = true;
    ui.tap({163, 520});  // 31.5 % of the way
    // 0.315 of the range 0 to 10 is 3.15, which wholeNumbers turns into 3.
    EXPECT_FLOAT_EQ(s->value(), 3);
    s->interactable = false;
    // x 290 is 95 % of the way, so a tap that got through would move the value far from 3.
    ui.tap({290, 520});
    EXPECT_FLOAT_EQ(s->value(), 3);
}

}  // namespace
}  // namespace corvane
