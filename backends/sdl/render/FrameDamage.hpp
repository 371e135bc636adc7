// What of the kept frame must be drawn again. A frame is told apart from the one kept by a hash of
// everything but the screen-space UI (cameras' lists, world-space canvases, the overlay, the
// frame's size) and by the screen-space UI's marks item by item. While the hash holds, only the
// boxes of the marks that differ, old and new, can show different pixels: everywhere else each
// item in turn draws the same or nothing, as before.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "backends/sdl/render/PixelBox.hpp"
#include "backends/sdl/render/UiPass.hpp"

namespace corvane::sdl {

class FrameDamage {
public:
    // The area to draw for a frame like this (empty: nothing changed), none for the whole frame;
    // the frame is then taken as the kept one.
    std::optional<PixelBox> next(std::uint64_t rest, std::vector<UiMark> screenMarks);
    // The kept frame no longer shows what was drawn (another world, a lost framebuffer).
    void forget() { kept_ = false; }

private:
    bool kept_ = false;
    std::uint64_t rest_ = 0;
    std::vector<UiMark> marks_;
};

}  // namespace corvane::sdl
