// The largest image the renderer takes: no side beyond the GL maximum texture size and no more
// pixels than a budget, so that one image, whatever its header claims, can never take more memory
// than that. Checked on the size the header declares, before anything is decoded.
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

namespace corvane::sdl {

struct ImageLimits {
    // What every renderer the game runs on takes; a context whose maximum texture is smaller lowers
    // the side.
    static constexpr int kMaxSide = 8192;
    // 64 MB of RGBA, sixteen times the largest picture of the game.
    static constexpr std::int64_t kMaxPixels = std::int64_t(4096) * 4096;

    int maxSide = kMaxSide;
    std::int64_t maxPixels = kMaxPixels;

    // Why an image of `size` is refused, or empty when it fits.
    std::string refusal(glm::ivec2 size) const;
};

}  // namespace corvane::sdl
