// Children in cells of one size, filled row by row from the upper left (or column by column).
// Without a constraint as many columns fit as the width allows; otherwise the column or row count
// is fixed. The block of cells sits in the inner rectangle by the child alignment.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace corvane {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
    CORVANE_COMPONENT(GridLayoutGroup)
public:
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    Axis startAxis = Axis::X;  // X fills rows first, Y columns first
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void reflect(Reflector& r) override;
    void measureLayout(Axis axis) override;
    void arrangeLayout(Axis axis) override;

    // Columns and rows for `count` children in the current width (or height).
    glm::ivec2 gridShape(int count) const;
};

}  // namespace corvane
