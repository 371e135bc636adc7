// What of a target's kept pixels must be drawn again. A frame is told apart from the one kept by a
// hash of everything that can change every pixel at once (the camera, its clear and lights, the
// target's size) and by the marks of what is drawn into it, item by item. While the hash holds,
// only the boxes of the marks that differ, old and new, can show different pixels: everywhere else
// each item in turn draws the same or nothing, as before. Where things came or went, marks are
// matched thing by thing, so that those after them are not taken as changed; unless the things
// that stayed are drawn in another order, when they are compared place by place.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "backends/sdl/render/DrawMark.hpp"
#include "backends/sdl/render/PixelArea.hpp"

namespace corvane::sdl {

class FrameDamage {
public:
    // The area to draw for a frame like this (empty: nothing changed), none for the whole target;
    // the frame is then taken as the kept one.
    std::optional<PixelArea> next(std::uint64_t rest, std::vector<DrawMark> marks);
    // The kept pixels no longer show what was drawn (another world, a lost framebuffer).
    void forget() { kept_ = false; }
    // The marks of the frame last passed to next(), and the index of the first that differs from
    // the frame before (their count when none does; 0 when the whole was drawn).
    const std::vector<DrawMark>& marks() const { return marks_; }
    size_t firstChange() const { return firstChange_; }

private:
    bool kept_ = false;
    std::uint64_t rest_ = 0;
    std::vector<DrawMark> marks_;
    size_t firstChange_ = 0;
};

}  // namespace corvane::sdl
