// What one drawn thing (a quad of a camera's list, a UI draw item) puts into its target: a hash of
// everything that decides its pixels, and the pixels it can touch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "backends/sdl/render/PixelBox.hpp"

namespace corvane::sdl {

struct DrawMark {
    // Which thing drew it (its source and part), so that frames where things come or go can be
    // compared thing by thing.
    std::uint64_t who = 0;
    std::uint64_t look = 0;
    PixelBox box;
    // Pixels it paints opaque whatever lies beneath, so that nothing drawn before it shows there.
    PixelBox cover;
    bool operator==(const DrawMark&) const = default;
};

// Which of a target's drawn things a box drawn again needs: those whose marks' pixels meet it. The
// rest would draw nothing inside the box, and still cost a software rasteriser their vertices,
// their binning and their draw calls.
struct DrawnWithin {
    std::span<const DrawMark> marks;  // one per thing, in drawing order
    std::optional<PixelBox> box;      // none: the whole target, where everything is needed
    size_t first = 0;                 // those before it lie under one that covers the box
    bool needs(size_t i) const {
        return i >= first && (!box || i >= marks.size() || !marks[i].box.intersect(*box).empty());
    }
};

// The last of `marks` that covers all of `box`, from which a box drawn again can start: none when
// no mark does.
std::optional<size_t> lastCovering(std::span<const DrawMark> marks, const PixelBox& box);

}  // namespace corvane::sdl
