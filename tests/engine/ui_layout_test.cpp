// The layout pass: vertical, horizontal and grid groups placing children, content fitted to its
// rows, a component with its own arrangement, and a scroll view positioned after layout.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/LayoutSystem.hpp"
#include "engine/ui/LinearLayoutGroup.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "tests/engine/ui_test_support.hpp"

namespace corvane {
namespace {

using testing_ui::UiWorld;

// Runs the UI layout pass on small trees and checks where it leaves each rectangle. A test builds
// a group and its children in a UiWorld, sets the public fields of the layout component, lets the
// driver run one frame and then reads bounds through this helper. Fields changed later need no
// further call: the next frame must pick them up. Bounds are in canvas units with y pointing up,
// as the lower-left corner and the size, so rows stacked from the top have falling y values. The
// scroll tests add positions set before the layout and drags after it.
Rect boundsOf(GameObject* g) { return g->getComponent<RectTransform>()->canvasBounds(); }

// In the upper left case the inside of the group starts at y 300 − 30 = 270, so the first child
// has its lower edge at 230 and the second at 230 − 5 − 60 = 165. In the centred case the children
// need 40 + 5 + 60 = 105 of the 230 inside, and half of the 125 left over moves both down by 62.5.
// Each child is aligned across the group by its own width.
TEST(UiLayoutTest, VerticalGroupStacksChildrenFromTheTop) {
    struct Case {
        const char* what;
        Alignment alignment;
        bool controlWidth, expandWidth;
        Rect first, second;
    };
    // A 200 × 300 group at the canvas origin, padding left 10, right 20, top 30, bottom 40, spacing
    // 5; children of 50 × 40 and 80 × 60.
    const Case cases[] = {
        {"upper left", Alignment::UpperLeft, false, false, {{10, 230}, {50, 40}}, {{10, 165}, {80, 60}}},
        {"middle centre", Alignment::MiddleCenter, false, false, {{70, 167.5f}, {50, 40}}, {{55, 102.5f}, {80, 60}}},
        {"lower right", Alignment::LowerRight, false, false, {{130, 105}, {50, 40}}, {{100, 40}, {80, 60}}},
        {"widths stretched to the inside",
         Alignment::UpperLeft,
         true,
         true,
         {{10, 230}, {170, 40}},
         {{10, 165}, {170, 60}}},
    };
    for (const Case& c : cases) {
        UiWorld ui;
        GameObject* group = ui.box("Group", {0, 0}, {200, 300});
        auto* layout = group->addComponent<VerticalLayoutGroup>();
        layout->padding = {10, 20, 30, 40};
        layout->spacing = 5;
        layout->childAlignment = c.alignment;
        layout->childControlWidth = c.controlWidth;
        layout->childForceExpandWidth = c.expandWidth;
        GameObject* first = ui.box("First", {0, 0}, {50, 40}, group);
        // An inactive child takes neither room nor spacing. If its 500 × 500 were counted, or just
        // one more gap of 5, the second child would miss its place.
        GameObject* hidden = ui.box("Hidden", {0, 0}, {500, 500}, group);
        hidden->setActive(false);
        GameObject* second = ui.box("Second", {0, 0}, {80, 60}, group);
        ui.driver.frames(1);
        EXPECT_EQ(boundsOf(first), c.first) << c.what;
        EXPECT_EQ(boundsOf(second), c.second) << c.what;
    }
}

// Without control over widths the children keep their own and sit side by side: b starts at 100 +
// 40 + 10 = 150. The heights stay 20 and 30 in both halves, because nothing here lets the group
// set them.
TEST(UiLayoutTest, HorizontalGroupSharesOutLeftoverSpaceWhenForced) {
    UiWorld ui;
    GameObject* group = ui.box("Group", {100, 100}, {300, 50});
    auto* layout = group->addComponent<HorizontalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = Alignment::LowerLeft;
    GameObject* a = ui.box("A", {0, 0}, {40, 20}, group);
    GameObject* b = ui.box("B", {0, 0}, {60, 30}, group);
    ui.driver.frames(1);
    EXPECT_EQ(boundsOf(a), (Rect{{100, 100}, {40, 20}}));
    EXPECT_EQ(boundsOf(b), (Rect{{150, 100}, {60, 30}}));

    // Set on a group that has already been laid out, so the next frame has to arrange it again.
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    ui.driver.frames(1);
    // 300 − 10 spacing − 100 of children leaves 190, 95 more for each.
    EXPECT_EQ(boundsOf(a), (Rect{{100, 100}, {135, 20}}));
    // Starts at 100 + 135 + 10 = 245 and ends at 400, the right edge of the group.
    EXPECT_EQ(boundsOf(b), (Rect{{245, 100}, {155, 30}}));
}

// Cells take their size from the grid, not from their own 1 × 1. Columns advance by 100 + 10 and
// rows go down by 80 + 20, so cell 3 opens the second row at y 400 − 80 − 100 = 220.
TEST(UiLayoutTest, GridFillsRowsFromTheUpperLeft) {
    UiWorld ui;
    GameObject* grid = ui.box("Grid", {0, 0}, {350, 400});
    auto* layout = grid->addComponent<GridLayoutGroup>();
    layout->cellSize = {100, 80};
    layout->spacing = {10, 20};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(ui.box("Cell", {0, 0}, {1, 1}, grid));
    ui.driver.frames(1);
    // Three columns need 320 and a fourth would need 430. Five cells then fill two rows, the last
    // one in part; the shape is given as columns, then rows.
    EXPECT_EQ(layout->gridShape(5), glm::ivec2(3, 2)) << "three 100-wide cells and two spacings fit in 350";
    EXPECT_EQ(boundsOf(cells[0]), (Rect{{0, 320}, {100, 80}}));
    EXPECT_EQ(boundsOf(cells[2]), (Rect{{220, 320}, {100, 80}}));
    EXPECT_EQ(boundsOf(cells[3]), (Rect{{0, 220}, {100, 80}}));

    layout->constraint = GridConstraint::FixedColumnCount;
    layout->constraintCount = 2;
    layout->childAlignment = Alignment::UpperCenter;
    ui.driver.frames(1);
    // Two columns of 210 in all, centred in 350.
    EXPECT_EQ(boundsOf(cells[1]), (Rect{{180, 320}, {100, 80}}));
    // The fifth cell is alone in the third row and keeps to the left column at x 70: the block of
    // columns is centred, not each row.
    EXPECT_EQ(boundsOf(cells[4]), (Rect{{70, 120}, {100, 80}}));
}

// Heights depend on widths here: a row must have its width of 120 before its text can wrap and
// report a height, and the content can be fitted only once the row heights are known. One frame
// has to settle all of it.
TEST(UiLayoutTest, ContentGrowsWithWrappedTextRows) {
    UiWorld ui;
    GameObject* content = ui.box("Content", {0, 0}, {120, 10}, nullptr, false);
    auto* rt = content->getComponent<RectTransform>();
    // Replaces the lower-left anchoring that box() gives. With the pivot on the top edge, the
    // content grows downwards from the starting height of 10.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
    rt->setAnchoredPosition({0, 0});  // hangs from the canvas's top edge
    auto* layout = content->addComponent<VerticalLayoutGroup>();
    // The rows start at 0 × 0, so both their width and their height have to come from the group.
    layout->childControlWidth = layout->childControlHeight = layout->childForceExpandWidth = true;
    layout->spacing = 4;
    content->addComponent<ContentSizeFitter>()->fitHeight = true;
    const char* lines[] = {"one", "two words here", "three"};  // the stand-in font: 10 per character, 24 per line
    std::vector<GameObject*> rows;
    for (const char* line : lines) {
        rows.push_back(ui.box("Row", {0, 0}, {0, 0}, content, false));
        auto* text = rows.back()->addComponent<Text>();
        text->fontSize = 20;
        text->text = line;
    }
    ui.driver.frames(1);
    // The middle row wraps onto two lines at the width of 120.
    EXPECT_EQ(boundsOf(rows[1]), (Rect{{0, 1136 - 24 - 4 - 48}, {120, 48}}));
    // 24 + 48 + 24 for the rows and two gaps of 4 make 104. The width stays 120 because just the
    // height is fitted.
    EXPECT_EQ(boundsOf(content), (Rect{{0, 1136 - 104}, {120, 104}}));
}

// Places its children evenly on a circle: a component with an arrangement of its own.
class CircleLayout : public Component, public LayoutController {
public:
    float radius = 100;
    int calls = 0;
    // Does its work on the Y axis alone, so one layout pass counts as one call. Child i of n is
    // put at the angle 2πi/n, counterclockwise from the right. With no children the loop does not
    // run and nothing is divided by zero. Every child needs a RectTransform.
    void arrangeLayout(Axis axis) override {
        if (axis != Axis::Y) return;
        ++calls;
        std::vector<GameObject*> kids = gameObject().children();
        for (size_t i = 0; i < kids.size(); ++i) {
            double angle = 2 * 3.14159265358979 * static_cast<double>(i) / static_cast<double>(kids.size());
            kids[i]->getComponent<RectTransform>()->setAnchoredPosition(
                {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))});
        }
    }
};

TEST(UiLayoutTest, ComponentsPlugInTheirOwnArrangement) {
    UiWorld ui;
    GameObject* ring = ui.box("Ring", {220, 468}, {200, 200}, nullptr, false);
    auto* circle = ring->addComponent<CircleLayout>();
    std::vector<GameObject*> kids;
    for (int i = 0; i < 4; ++i) {
        // Created without box(), whose lower-left anchors would shift the circle: the offsets are
        // meant from the centre of the ring.
        kids.push_back(ui.world.createObject("Dot", ring));
        kids.back()->addComponent<RectTransform>()->sizeDelta = {10, 10};
    }
    ui.driver.frames(1);
    EXPECT_EQ(circle->calls, 1);
    const glm::vec2 expected[] = {{420, 568}, {320, 668}, {220, 568}, {320, 468}};  // around the centre (320, 568)
    for (int i = 0; i < 4; ++i) {
        glm::vec2 at = kids[i]->getComponent<RectTransform>()->canvasPosition();
        // Compared with a tolerance, since sine and cosine leave tiny remainders where the exact
        // result is 0.
        EXPECT_NEAR(at.x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(at.y, expected[i].y, 1e-3) << i;
    }
    // A disabled controller must be passed over by the next layout, so the count stays at 1.
    circle->setEnabled(false);
    ui.driver.frames(1);
    EXPECT_EQ(circle->calls, 1);
}

class UiScrollTest : public ::testing::Test {
protected:
    // A 200-high viewport with a content of ten 50-high rows laid out from the top.
    void SetUp() override {
        view = ui.box("View", {100, 100}, {200, 200});
        scroll = view->addComponent<ScrollRect>();
        content = ui.box("Content", {0, 0}, {200, 0}, view, false);
        auto* rt = content->getComponent<RectTransform>();
        // Stretches the content along the top edge of the view. With a sizeDelta of 0 its width
        // follows the view, while its height is left to the fitter.
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0, 1};
        rt->sizeDelta = {0, 0};
        content->addComponent<VerticalLayoutGroup>();
        content->addComponent<ContentSizeFitter>()->fitHeight = true;
        // The content becomes 500 high in a view of 200, which leaves 300 to scroll.
        for (int i = 0; i < 10; ++i) ui.box("Row", {0, 0}, {200, 50}, content);
        scroll->content = rt;
    }
    // Goes from 300, the top edge of the view, at the start of the list to 600 at its end, as
    // scrolling on moves the content up.
    float contentTop() { return boundsOf(content).max().y; }

    UiWorld ui;
    GameObject* view;
    GameObject* content;
    ScrollRect* scroll;
};

// Normalized positions run from 1 at the top to 0 at the end. Before the first frame the content
// still has no height, so the requested position has to be kept and applied once the rows are
// placed.
TEST_F(UiScrollTest, PositionSetBeforeLayoutHoldsAfterIt) {
    scroll->setVerticalNormalizedPosition(0);  // the end, before the rows have their place
    ui.driver.frames(1);
    EXPECT_FLOAT_EQ(boundsOf(content).min.y, 100) << "the last row at the bottom of the view";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5);
    scroll->setVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(contentTop(), 300);
    // Half of the 300 to scroll: 300 + 150 = 450. With the layout done, the setter moves the
    // content at once, without a frame.
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(contentTop(), 450);
}

TEST_F(UiScrollTest, DraggingMovesTheContentWithinItsEnds) {
    ui.driver.frames(1);
    EXPECT_FLOAT_EQ(contentTop(), 300) << "starts at the top";
    std::vector<glm::vec2> changes;
    scroll->onValueChanged.connect([&](glm::vec2 p) { changes.push_back(p); });
    // The press and the first 10 units do not scroll. Movement counts from y 160, so going to 210
    // moves the content by 50, not 60.
    ui.down({200, 150});
    ui.move({200, 160});  // the drag begins here
    ui.move({200, 210});
    EXPECT_FLOAT_EQ(contentTop(), 350) << "follows the finger from where the drag began";
    // Far outside both the view and the canvas, yet the drag goes on and is held at the end of its
    // range.
    ui.move({200, 2000});
    EXPECT_FLOAT_EQ(contentTop(), 600) << "stops with the last row at the bottom";
    ui.up({200, 2000});
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 0, 1e-5);
    ui.down({200, 150});
    ui.move({200, 140});
    ui.move({200, -1000});
    ui.up({200, -1000});
    EXPECT_FLOAT_EQ(contentTop(), 300) << "and with the first at the top";
}

}  // namespace
}  // namespace corvane
