// Rectangles of UI elements in canvas units and the letterboxed mapping between window pixels,
// screen pixels and canvas units.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/ui_test_support.hpp"

namespace corvane {
namespace {

using testing_ui::UiWorld;

// Compares computed rectangles and coordinate conversions with values worked out by hand, allowing
// a small tolerance for rounding. The first tests place elements under a parent and read back
// their bounds, going from anchors and pivots to scale, rotation and nested scaling. The last one
// builds worlds of several window sizes and sends points from canvas to window and back.
// Rectangles are given as lower-left corner and size, with y pointing up.
void expectRectNear(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3) << what;
    EXPECT_NEAR(actual.size.x, expected.size.x, 1e-3) << what;
    EXPECT_NEAR(actual.size.y, expected.size.y, 1e-3) << what;
}

// The size is the anchored span of the parent plus sizeDelta, and the pivot lies at its matching
// point in that span plus the position. For the upper-left case the anchor is (100, 500), the
// pivot goes to (105, 495), and taking off the height of 40 gives a lower edge of 455.
TEST(UiGeometryTest, RectanglesFollowAnchorsPivotSizeAndPosition) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
        Rect expected;  // in canvas units, inside a parent at (100, 200) of size 400 × 300
    };
    const Case cases[] = {
        {"centred point anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {{250, 325}, {100, 50}}},
        {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, -20}, {{260, 305}, {100, 50}}},
        {"upper-left corner, pivot at its top", {0, 1}, {0, 1}, {0, 1}, {80, 40}, {5, -5}, {{105, 455}, {80, 40}}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {{110, 220}, {380, 260}}},
        {"stretched across, fixed height at the bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 60},
         {0, 10},
         {{100, 210}, {400, 60}}},
        {"pivot far corner", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {0, 0}, {{450, 450}, {50, 50}}},
    };
    for (const Case& c : cases) {
        UiWorld ui;
        GameObject* parent = ui.box("Parent", {100, 200}, {400, 300});
        GameObject* child = ui.world.createObject("Child", parent);
        auto* rt = child->addComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.sizeDelta;
        rt->setAnchoredPosition(c.position);
        expectRectNear(rt->canvasBounds(), c.expected, c.what);
    }
}

TEST(UiGeometryTest, ScaleAndRotationTurnAboutThePivotAndCarryToChildren) {
    UiWorld ui;
    GameObject* panel = ui.box("Panel", {100, 100}, {200, 100});
    auto* rt = panel->getComponent<RectTransform>();
    rt->pivot = {0.5f, 0.5f};
    // The position refers to the pivot, so moving the pivot to the centre needs a new position to
    // keep the rectangle where it was.
    rt->setAnchoredPosition({200, 150});  // centre stays at (200, 150)
    panel->transform().setLocalScale({2, 2, 1});
    expectRectNear(rt->canvasBounds(), {{0, 50}, {400, 200}}, "doubled about the centre");

    // The parent's corner is now at (0, 50), so the child starts there and its 10 units become 20.
    GameObject* child = ui.box("Child", {0, 0}, {10, 10}, panel);
    expectRectNear(child->getComponent<RectTransform>()->canvasBounds(), {{0, 50}, {20, 20}},
                   "a child in the parent's lower-left corner doubles with it");

    // The scale goes back to 1 first, so the turned bounds show the rotation alone: 200 × 100
    // becomes 100 × 200 about (200, 150).
    panel->transform().setLocalScale({1, 1, 1});
    panel->transform().setLocalEulerAngles({0, 0, 90});
    expectRectNear(rt->canvasBounds(), {{150, 50}, {100, 200}}, "a quarter turn swaps width and height");
    // 90 above the centre: inside the turned half-height of 100, but outside the unturned one of
    // 50.
    EXPECT_TRUE(rt->containsCanvasPoint({200, 240}));
    EXPECT_FALSE(rt->containsCanvasPoint({290, 150})) << "inside the unturned rectangle only";
}

TEST(UiGeometryTest, CanvasPositionMovesThePivotThroughScaledParents) {
    UiWorld ui;
    GameObject* parent = ui.box("Parent", {50, 50}, {300, 300});
    parent->transform().setLocalScale({0.5f, 0.5f, 1});
    GameObject* child = ui.box("Child", {10, 10}, {20, 20}, parent);
    auto* rt = child->getComponent<RectTransform>();
    // The pivot starts at 50 + 10 × 0.5 = 55 on both axes, which is the 55 subtracted below; x
    // ends at an anchored 540.
    rt->setCanvasPosition({320, 400});
    EXPECT_NEAR(rt->canvasPosition().x, 320, 1e-3);
    EXPECT_NEAR(rt->canvasPosition().y, 400, 1e-3);
    // The parent halves everything, so the anchored position moves twice as far as the pivot did.
    EXPECT_NEAR(rt->anchoredPosition().x, 10 + (320 - 55) * 2, 1e-3);
}

TEST(UiGeometryTest, LetterboxFitsTheReferenceAndRoundTrips) {
    struct Case {
        int width, height;
        float scale;
        glm::vec2 offset;
    };
    // The scale is the smaller of width / 640 and height / 1136, and the leftover space is split
    // evenly between two bars. At 750 × 1334 the width decides: 750 / 640 is about 1.172, the
    // picture is 1331.25 high, and each bar gets 1.375.
    const Case cases[] = {
        {640, 1136, 1.0f, {0, 0}},
        {320, 568, 0.5f, {0, 0}},
        {1080, 1136, 1.0f, {220, 0}},  // wider: bars left and right
        {640, 1536, 1.0f, {0, 200}},   // taller: bars above and below
        {1280, 720, 720.0f / 1136, {(1280 - 640 * 720.0f / 1136) / 2, 0}},
        {750, 1334, 750.0f / 640, {0, (1334 - 1136 * 750.0f / 640) / 2}},
    };
    const glm::vec2 points[] = {{0, 0}, {640, 1136}, {320, 568}, {12.5f, 1000.25f}};
    for (const Case& c : cases) {
        UiWorld ui(c.width, c.height);
        Letterbox box = ui.canvas->letterbox();
        EXPECT_NEAR(box.scale(), c.scale, 1e-5) << c.width << "x" << c.height;
        EXPECT_NEAR(box.offset().x, c.offset.x, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(box.offset().y, c.offset.y, 1e-3) << c.width << "x" << c.height;
        const PointerInput& screen = ui.input();
        for (glm::vec2 p : points) {
            // Passes through both conversions in each direction, so a mismatch between any pair
            // shows up as a shifted point.
            glm::vec2 window = screen.screenToWindow(ui.canvas->canvasToScreen(p));
            glm::vec2 back = ui.canvas->screenToCanvas(screen.windowToScreen(window));
            EXPECT_NEAR(back.x, p.x, 1e-3) << c.width << "x" << c.height;
            EXPECT_NEAR(back.y, p.y, 1e-3) << c.width << "x" << c.height;
        }
        // The canvas's top-left corner is the window's top-left corner moved in by the bars.
        glm::vec2 topLeft = screen.screenToWindow(ui.canvas->canvasToScreen({0, 1136}));
        // A round trip would also pass if both directions shared the same error; this fixes the
        // absolute place, including that window y runs down while canvas y runs up.
        EXPECT_NEAR(topLeft.x, c.offset.x, 1e-3);
        EXPECT_NEAR(topLeft.y, c.offset.y, 1e-3);
    }
}

}  // namespace
}  // namespace corvane
