// Places the direct children of a UI container on a half circle, in hierarchy order.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/LayoutController.hpp"

namespace corvane {

class SimpleCircleLayoutGroup : public Component, public LayoutController {
    CORVANE_COMPONENT(SimpleCircleLayoutGroup)
public:
    void reflect(Reflector& r) override;
    // The layout pass: the vertical step arranges, the horizontal one does nothing.
    void arrangeLayout(Axis axis) override;
    void Arrange();

    float radius = 100;
    float offsetAngle = 0;
};

}  // namespace corvane
