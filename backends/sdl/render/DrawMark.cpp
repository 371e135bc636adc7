/*
 * Finds the topmost mark whose opaque pixels cover a whole box, searching back from the last
 * drawn.
 */
#include "backends/sdl/render/DrawMark.hpp"

namespace corvane::sdl {

std::optional<size_t> lastCovering(std::span<const DrawMark> marks, const PixelBox& box) {
    for (size_t i = marks.size(); i-- > 0;)
        if (!marks[i].cover.empty() && marks[i].cover.intersect(box) == box) return i;
    return std::nullopt;
}

}  // namespace corvane::sdl
