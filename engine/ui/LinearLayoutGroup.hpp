// Children in a row (horizontal) or a column (vertical, top to bottom), `spacing` apart. A group
// that controls its children's size gives each its preferred size along the row and, across it,
// the preferred size or (when forced to expand) the full inner width or height. Forced expansion
// along the row shares out the space that is left over.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace corvane {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void measureLayout(Axis axis) override;
    void arrangeLayout(Axis axis) override;

protected:
    explicit LinearLayoutGroup(Axis mainAxis) : mainAxis_(mainAxis) {}
    void reflectLinear(Reflector& r);

private:
    bool controls(Axis a) const { return a == Axis::X ? childControlWidth : childControlHeight; }
    bool expands(Axis a) const { return a == Axis::X ? childForceExpandWidth : childForceExpandHeight; }
    void arrangeAlong(Axis axis);
    void arrangeAcross(Axis axis);

    Axis mainAxis_;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
    CORVANE_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Y) {}
    void reflect(Reflector& r) override { reflectLinear(r); }
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
    CORVANE_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::X) {}
    void reflect(Reflector& r) override { reflectLinear(r); }
};

}  // namespace corvane
