// The world's queue of pointer input: backends and the script driver push presses, moves,
// releases and wheel turns in window pixels (pixels of the drawable area, origin at the top-left
// corner, y down); the event system takes them at the start of the next frame and works in screen
// pixels (origin at the bottom-left corner, y up, as cameras use). One pointer: a finger or the
// mouse.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/World.hpp"

namespace corvane {

class PointerInput : public Subsystem {
public:
    enum class Kind { Down, Move, Up, Scroll };
    struct Event {
        Kind kind;
        glm::vec2 window;  // where, for Down, Move and Up
        glm::vec2 scroll;  // wheel steps for Scroll, y up
    };

    // Brings the event system into the world with it.
    explicit PointerInput(World& world);

    // Between window pixels and screen pixels for the current screen size.
    glm::vec2 windowToScreen(glm::vec2 window) const;
    glm::vec2 screenToWindow(glm::vec2 screen) const { return windowToScreen(screen); }

    void down(glm::vec2 window) { events_.push_back({Kind::Down, window, {0, 0}}); }
    void move(glm::vec2 window) { events_.push_back({Kind::Move, window, {0, 0}}); }
    void up(glm::vec2 window) { events_.push_back({Kind::Up, window, {0, 0}}); }
    // A press and release at one point, handled in one frame.
    void tap(glm::vec2 window) {
        down(window);
        up(window);
    }
    void scroll(glm::vec2 steps) { events_.push_back({Kind::Scroll, {0, 0}, steps}); }

    // The queued events, oldest first; the queue is empty afterwards.
    std::vector<Event> take();

private:
    World& world_;
    std::vector<Event> events_;
};

}  // namespace corvane
