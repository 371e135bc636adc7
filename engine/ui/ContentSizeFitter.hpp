// Sizes its own element to what the element would like to be (the preferred size of its layout
// group or text) along the axes it fits: a list's content grows with its rows, a label with its
// text.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/LayoutController.hpp"

namespace corvane {

class ContentSizeFitter : public Component, public LayoutController {
    CORVANE_COMPONENT(ContentSizeFitter)
public:
    bool fitWidth = false;
    bool fitHeight = false;

    void reflect(Reflector& r) override;
    void arrangeLayout(Axis axis) override;
    bool sizesItself() const override { return true; }
};

}  // namespace corvane
