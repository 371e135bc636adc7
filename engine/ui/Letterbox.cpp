/*
 * Fixes scale and offset once, at construction, so a changed window size calls for a new
 * Letterbox.
 */
#include "engine/ui/Letterbox.hpp"

#include <algorithm>

namespace corvane {

Letterbox::Letterbox(glm::vec2 reference, glm::vec2 window) : reference_(reference) {
    // A zero side would otherwise give scale 0, by which screenToCanvas divides; such input gets
    // scale 1 and no offset.
    bool usable = reference.x > 0 && reference.y > 0 && window.x > 0 && window.y > 0;
    scale_ = usable ? std::min(window.x / reference.x, window.y / reference.y) : 1.0f;
    offset_ = usable ? (window - reference * scale_) * 0.5f : glm::vec2(0);
}

}  // namespace corvane
