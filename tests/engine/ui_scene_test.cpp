// UI authored in a scene file: every UI component loads by its registered name with its fields,
// enumerations and references, and the loaded screen answers taps.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/Log.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/LinearLayoutGroup.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextReveal.hpp"
#include "engine/ui/Toggle.hpp"
#include "tests/engine/ui_test_support.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {
namespace {

// Loads a menu from a scene file and checks that the values written here arrive in the components,
// then taps its button. Enumerations are written by name, colours as hex, and references as the
// path of an object from the root. The test writes this text to a scratch directory, loads it
// through the scene source of the world and reads the components back before a single frame has
// run. Only then does it start a driver, let the layout place the button and send a tap through
// the pointer input.
constexpr const char* kMenu = R"({ "objects": [
  { "name": "Canvas",
    "components": [ { "type": "Canvas", "sortingOrder": 2 } ],
    "children": [
      { "name": "Panel", "transform": { "position": [0, -100, 0] },
        "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40] },
          { "type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": true },
          { "type": "VerticalLayoutGroup", "padding": [10, 10, 20, 20], "spacing": 8,
            "childAlignment": "UpperCenter", "childControlWidth": true }
        ],
        "children": [
          { "name": "OkButton",
            "components": [
              { "type": "RectTransform", "sizeDelta": [200, 80] },
              { "type": "Image", "sprite": "Textures/UI/button", "color": "#FF000080", "preserveAspect": true },
              { "type": "Button" }
            ],
            "children": [
              { "name": "Label",
                "components": [
                  { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                  { "type": "Text", "text": "<color=#FFFF00>OK</color>", "font": "Cute", "fontSize": 32,
                    "alignment": "MiddleCenter", "lineSpacing": 1.2, "raycastTarget": false },
                  { "type": "TextReveal", "duration": 0.1, "text": "Canvas/Panel/OkButton/Label" }
                ] }
            ] },
          { "name": "Vibe",
            "components": [
              { "type": "RectTransform", "sizeDelta": [60, 60] },
              { "type": "Image" },
              { "type": "Toggle", "isOn": false, "graphic": "Canvas/Panel/Vibe/Check" }
            ],
            "children": [ { "name": "Check", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] },
          { "name": "Volume",
            "components": [
              { "type": "RectTransform", "sizeDelta": [300, 40] },
              { "type": "Slider", "minValue": 0, "maxValue": 10, "value": 4, "wholeNumbers": true,
                "direction": "BottomToTop", "fillRect": "Canvas/Panel/Volume/Fill" }
            ],
            "children": [ { "name": "Fill", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] },
          { "name": "List",
            "components": [
              { "type": "RectTransform", "sizeDelta": [300, 300] },
              { "type": "RectMask" },
              { "type": "ScrollRect", "content": "Canvas/Panel/List/Grid", "vertical": true }
            ],
            "children": [
              { "name": "Grid",
                "components": [
                  { "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1] },
                  { "type": "GridLayoutGroup", "cellSize": [90, 90], "spacing": [5, 5],
                    "startAxis": "Vertical", "constraint": "FixedColumnCount", "constraintCount": 3 },
                  { "type": "ContentSizeFitter", "fitHeight": true }
                ] }
            ] }
        ] }
    ] }
] })";

// The field checks come before the first frame on purpose: they see what loading alone has set up.
// Paths, type names and values must match the text above.
TEST(UiSceneTest, UiComponentsLoadFromSceneFiles) {
    ScratchDir scratch;
    std::filesystem::create_directories(scratch / "content/Scenes");
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before the scene is loaded.
    std::ofstream(scratch / "content/Scenes/Menu.json") << kMenu;
    // Resources and renderer are declared before the world, which is handed references to both,
    // and so they are destroyed after it.
    Resources resources(scratch / "content");
    NullRenderer renderer;
    World world;
    world.subsystem<RenderSystem>().attach(&renderer);
    installSceneSource(world, resources);
    // Must exist before the load to catch its messages. An unknown type, field or path that gets
    // logged then fails the test.
    LogCapture log;
    ASSERT_TRUE(world.loadSceneNow("Menu"));
    // The message is evaluated only on failure, so front() is not called on an empty list.
    ASSERT_TRUE(log.lines().empty()) << log.lines().front().text;

    auto* canvas = world.find("Canvas")->getComponent<Canvas>();
    EXPECT_EQ(canvas->sortingOrder, 2);
    GameObject* panel = world.find("Canvas/Panel");
    // The anchors span the 640 × 1136 canvas and the sizeDelta takes 40 off each side length,
    // giving 600 × 1096 with a margin of 20. The position in the transform block then moves the
    // panel down by 100, from y 20 to −80.
    EXPECT_EQ(panel->getComponent<RectTransform>()->canvasBounds(), (Rect{{20, -80}, {600, 1096}}));
    EXPECT_FLOAT_EQ(panel->getComponent<CanvasGroup>()->alpha, 0.5f);
    auto* column = panel->getComponent<VerticalLayoutGroup>();
    EXPECT_EQ(column->childAlignment, Alignment::UpperCenter);
    EXPECT_EQ(column->padding, glm::vec4(10, 10, 20, 20));

    auto* image = world.find("Canvas/Panel/OkButton")->getComponent<Image>();
    EXPECT_EQ(image->sprite, "Textures/UI/button");
    // The last two hex digits are the alpha: 0x80 is 128 of 255.
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 128 / 255.f}));
    auto* label = world.find("Canvas/Panel/OkButton/Label")->getComponent<Text>();
    EXPECT_EQ(label->alignment, Alignment::MiddleCenter);
    EXPECT_EQ(label->fontSize, 32);
    EXPECT_FALSE(label->raycastTarget);
    auto* reveal = world.find("Canvas/Panel/OkButton/Label")->getComponent<TextReveal>();
    // The file names just the object. The type of the field decides which of its components is
    // meant, here the Text next to the reveal itself.
    EXPECT_EQ(reveal->text.get(), label);

    auto* toggle = world.find("Canvas/Panel/Vibe")->getComponent<Toggle>();
    EXPECT_FALSE(toggle->isOn());
    // The toggle has already applied its state to the referenced graphic, with no frame run.
    EXPECT_FALSE(world.find("Canvas/Panel/Vibe/Check")->getComponent<Image>()->enabled()) << "mark hidden when off";
    auto* slider = world.find("Canvas/Panel/Volume")->getComponent<Slider>();
    EXPECT_EQ(slider->direction, SliderDirection::BottomToTop);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    // The value 4 in the range 0 to 10 fills 0.4. From bottom to top this shows in the y anchor of
    // the fill; the reference and the value must both have been loaded for it to be right.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.y, 0.4f);
    auto* grid = world.find("Canvas/Panel/List/Grid")->getComponent<GridLayoutGroup>();
    // The file says "Vertical", which loads as the Y axis.
    EXPECT_EQ(grid->startAxis, Axis::Y);
    EXPECT_EQ(grid->constraint, GridConstraint::FixedColumnCount);
    EXPECT_TRUE(world.find("Canvas/Panel/List")->getComponent<ScrollRect>()->content);

    FixedStepDriver driver(world);
    // Runs the layout, which places the button in its column. Its bounds must be read after this,
    // or the tap would aim at the place it had before.
    driver.frames(1);
    int clicks = 0;
    world.find("Canvas/Panel/OkButton")->getComponent<Button>()->onClick.connect([&] { ++clicks; });
    auto& input = world.subsystem<PointerInput>();
    Rect button = world.find("Canvas/Panel/OkButton")->getComponent<RectTransform>()->canvasBounds();
    // Goes from canvas units to screen pixels to window coordinates, which the pointer input
    // takes. The label covers the button but is no raycast target, so the tap reaches the image
    // below it. The tap is queued and handled in the next frame.
    input.tap(input.screenToWindow(canvas->canvasToScreen(button.center())));
    driver.frames(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace corvane
