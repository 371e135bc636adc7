/*
 * Flips pointer positions between the y-down window and the y-up screen, and hands over queued
 * events in one batch.
 */
#include "engine/input/PointerInput.hpp"

#include "engine/input/EventSystem.hpp"
#include "engine/render/RenderSystem.hpp"

namespace corvane {

PointerInput::PointerInput(World& world) : world_(world) { world.subsystem<EventSystem>(); }

glm::vec2 PointerInput::windowToScreen(glm::vec2 window) const {
    // The flip is its own inverse, which screenToWindow relies on: at height 600, y 100 becomes
    // 500 and 500 becomes 100.
    return {window.x, static_cast<float>(world_.subsystem<RenderSystem>().screenSize().y) - window.y};
}

std::vector<PointerInput::Event> PointerInput::take() {
    std::vector<Event> out;
    out.swap(events_);
    return out;
}

}  // namespace corvane
