/*
 * Lays children out in equal cells. Both the measure and the arrange step take their column and
 * row counts from `gridShape`, so the preferred size and the placement follow the same rule. Each
 * call handles one axis, and a child's cell follows from its index alone.
 */
#include "engine/ui/GridLayoutGroup.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/ui/RectTransform.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::reflect(Reflector& r) {
    reflectGroup(r);
    r.field("cellSize", cellSize);
    r.field("spacing", spacing);
    r.field("startAxis", startAxis, {"Horizontal", "Vertical"});
    r.field("constraint", constraint, {"Flexible", "FixedColumnCount", "FixedRowCount"});
    r.field("constraintCount", constraintCount);
}

glm::ivec2 GridLayoutGroup::gridShape(int count) const {
    if (count <= 0) return {0, 0};
    // Rounds up so that a partly filled last line still counts: 7 children in 3 columns need 3
    // rows.
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    int fixed = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) return {fixed, ceilDiv(count, fixed)};
    if (constraint == GridConstraint::FixedRowCount) return {ceilDiv(count, fixed), fixed};
    int i = static_cast<int>(startAxis);
    Rect rect = ownRect();
    // n cells have only n - 1 gaps, so one spacing is added before dividing: 320 of inner width
    // with cells of 100 and spacing 10 gives 330 / 110, or 3 cells.
    float inner = rect.size[i] - paddingTotal(startAxis);
    // How many cells fit along the filling axis (a hair of slack for exact fits).
    int fit = static_cast<int>(std::floor((inner + spacing[i] + 1e-3f) / (cellSize[i] + spacing[i])));
    // At least one cell even when none fits, which also keeps `ceilDiv` from dividing by zero.
    fit = std::clamp(fit, 1, count);
    return startAxis == Axis::X ? glm::ivec2{fit, ceilDiv(count, fit)} : glm::ivec2{ceilDiv(count, fit), fit};
}

void GridLayoutGroup::measureLayout(Axis axis) {
    int i = static_cast<int>(axis);
    int count = static_cast<int>(layoutChildren().size());
    bool flexibleAlongFill = constraint == GridConstraint::Flexible && axis == startAxis;
    if (flexibleAlongFill) {
        preferred_[i] = ownRect().size[i];  // fills whatever width it is given
        return;
    }
    // When rows fill first, x is already arranged by the time y is measured, so the row count
    // reflects the final width.
    int cells = gridShape(count)[i];
    preferred_[i] = paddingTotal(axis) + cells * cellSize[i] + std::max(0, cells - 1) * spacing[i];
}

void GridLayoutGroup::arrangeLayout(Axis axis) {
    std::vector<RectTransform*> children = layoutChildren();
    if (children.empty()) return;
    const int i = static_cast<int>(axis);
    const int count = static_cast<int>(children.size());
    const glm::ivec2 shape = gridShape(count);
    const Rect rect = ownRect();
    const float inner = rect.size[i] - paddingTotal(axis);
    const float block = shape[i] * cellSize[i] + (shape[i] - 1) * spacing[i];
    // The spare space is split by the alignment. Along y the fraction counts from the bottom, so
    // an upper alignment gives 1 and pushes the block to the top.
    const float start = (inner - block) * alignmentFraction(childAlignment)[i];
    for (int k = 0; k < count; ++k) {
        // With 3 columns filled row by row, child 4 lands in column 1, row 1.
        int column = startAxis == Axis::X ? k % shape.x : k / shape.y;
        int row = startAxis == Axis::X ? k / shape.x : k % shape.y;
        float inset;
        if (axis == Axis::X)
            inset = paddingLow(axis) + start + column * (cellSize.x + spacing.x);
        else  // rows count down from the top
            inset = paddingLow(axis) + start + block - (row + 1) * cellSize.y - row * spacing.y;
        // Insets are measured from the low edge. Two rows of 100 with spacing 10 make a block of
        // 210, so row 0 sits at 110 and row 1 at 0, plus padding and `start`.
        children[k]->placeInParent(rect, axis, inset, cellSize[i]);
    }
}

}  // namespace corvane
