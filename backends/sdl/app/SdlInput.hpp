// Turns SDL events into the world's input: the left mouse button or the first finger on the
// screen is the single pointer (in drawable pixels, so high-DPI windows map correctly), the wheel
// scrolls, and Space, Enter and Escape become key presses. F11 and closing the window are the
// app's own business and reported back.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

union SDL_Event;

namespace corvane {
class World;
}

namespace corvane::sdl {

class SdlInput {
public:
    enum class AppAction { None, Quit, ToggleFullscreen };

    // `pixelRatio` is drawable pixels per window point; `drawable` the drawable size (fingers come
    // in fractions of it).
    AppAction handle(const SDL_Event& event, World& world, glm::vec2 pixelRatio, glm::vec2 drawable);

    bool pointerHeld() const { return mouseHeld_ || finger_.has_value(); }

private:
    bool mouseHeld_ = false;
    std::optional<std::int64_t> finger_;  // the finger that is the pointer
};

}  // namespace corvane::sdl
