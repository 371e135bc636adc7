// What one drawn thing (a quad of a camera's list, a UI draw item) puts into its target: a hash of
// everything that decides its pixels, and the pixels it can touch.
#pragma once

#include <cstdint>

#include "backends/sdl/render/PixelBox.hpp"

namespace corvane::sdl {

struct DrawMark {
    std::uint64_t look = 0;
    PixelBox box;
    bool operator==(const DrawMark&) const = default;
};

}  // namespace corvane::sdl
