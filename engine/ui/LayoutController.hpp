// The hooks of the layout pass. Each frame, after the late updates, every active canvas is laid
// out one axis at a time, x then y: first every controller measures, children before parents;
// then every controller arranges, parents before children (on one object, the controllers that
// size their own rectangle before the ones that place its children); at the end every controller
// hears that layout is done. A component that places its children its own way (a circle) only
// needs `arrangeLayout`; one that places in both axes at once does it for Axis::Y, when sizes are
// final.
#pragma once

#include "engine/ui/Rect.hpp"

namespace corvane {

class GameObject;

class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void measureLayout(Axis) {}
    virtual void arrangeLayout(Axis) = 0;
    virtual bool sizesItself() const { return false; }
    virtual void layoutDone() {}
};

// An element that knows how big it would like to be (a text, a layout group).
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual float preferredSize(Axis axis) const = 0;
};

// The preferred size of `object` along `axis`: its enabled LayoutSource's, or its current size.
float preferredSizeOf(const GameObject& object, Axis axis);

}  // namespace corvane
