// How a screen-space canvas sits in the window: its reference rectangle scaled uniformly to fit,
// centred, with bars on the two sides that are left over. Canvas units have their origin at the
// canvas's lower-left corner, y up; screen pixels have theirs at the window's lower-left corner.
#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/Rect.hpp"

namespace corvane {

class Letterbox {
public:
    Letterbox(glm::vec2 reference, glm::vec2 window);

    float scale() const { return scale_; }
    // Screen pixels from the window's lower-left corner to the canvas's lower-left corner.
    glm::vec2 offset() const { return offset_; }
    // Where the canvas lies on the screen, in screen pixels.
    Rect screenRect() const { return {offset_, reference_ * scale_}; }

    glm::vec2 screenToCanvas(glm::vec2 screen) const { return (screen - offset_) / scale_; }
    glm::vec2 canvasToScreen(glm::vec2 canvas) const { return canvas * scale_ + offset_; }

private:
    glm::vec2 reference_;
    float scale_;
    glm::vec2 offset_;
};

}  // namespace corvane
