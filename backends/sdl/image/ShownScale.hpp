// The scale a picture is made at to be shown at `needed` times its own size: a power of √2 at or
// above it, so that one shown a little larger is not made again, and no more than `largest` nor
// less than an eighth of it, so that one growing from nothing is made only a few times.
#pragma once

#include <algorithm>
#include <cmath>

namespace corvane::sdl {

inline float shownScale(float needed, float largest) {
    constexpr float kStepsPerOctave = 2;
    constexpr float kSmallestShare = 1.0f / 8;
    if (!std::isfinite(needed) || needed <= 0) return largest;
    const float stepped = std::exp2(std::ceil(std::log2(needed) * kStepsPerOctave) / kStepsPerOctave);
    return std::clamp(stepped, largest * kSmallestShare, largest);
}

}  // namespace corvane::sdl
