// Clips everything under its element to the element's rectangle, for drawing and for taps alike
// (a scroll view's viewport). Clipping is by the canvas-aligned bounds of the rectangle.
#pragma once

#include "engine/core/ComponentRegistry.hpp"

namespace corvane {

class RectMask : public Component {
    CORVANE_COMPONENT(RectMask)
public:
    void reflect(Reflector&) override {}
};

}  // namespace corvane
