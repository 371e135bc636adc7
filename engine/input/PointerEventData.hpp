// What the event system tells pointer handlers: where the pointer is and was pressed (screen
// pixels, origin at the lower-left corner, y up), how far it moved since the last event, and the
// objects involved in the current press and drag.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

namespace corvane {

struct PointerEventData {
    glm::vec2 position{0, 0};
    glm::vec2 pressPosition{0, 0};
    glm::vec2 delta{0, 0};            // since the previous pointer event
    glm::vec2 scrollDelta{0, 0};      // wheel steps of a scroll event, y up
    Ref<GameObject> pointerEnter;     // the UI element under the pointer (the hit itself)
    Ref<GameObject> pointerPress;     // the object that took the press, until a drag takes over
    Ref<GameObject> rawPointerPress;  // the element that was hit by the press
    Ref<GameObject> pointerDrag;      // the object being dragged, or that would be
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace corvane
