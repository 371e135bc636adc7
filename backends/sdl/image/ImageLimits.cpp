/*
 * Words the reason an image is too large, testing the sides before the area.
 */
#include "backends/sdl/image/ImageLimits.hpp"

#include <fmt/format.h>

namespace corvane::sdl {

std::string ImageLimits::refusal(glm::ivec2 size) const {
    if (size.x > maxSide || size.y > maxSide)
        return fmt::format("it declares {} × {} pixels, and the renderer takes no side over {}", size.x, size.y,
                           maxSide);
    // Multiplied in 64 bits, as maxSide can be set. By default 8192 × 2048 just fits; 8192 × 2049
    // does not.
    if (std::int64_t(size.x) * size.y > maxPixels)
        return fmt::format("it declares {} × {} pixels, more than the {} pixels an image may have", size.x, size.y,
                           maxPixels);
    return {};
}

}  // namespace corvane::sdl
