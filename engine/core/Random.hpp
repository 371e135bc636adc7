// The one random source of game choices (a stage drawn, an item hidden). Tests and playthrough
// scripts seed it so that a run repeats; the windowed game seeds it from the clock at start-up.
// Main thread only, like everything that runs in a frame.
#pragma once

#include <cstdint>

namespace corvane::Random {

// The source starts as if seeded with DEFAULT_SEED.
inline constexpr std::uint64_t DEFAULT_SEED = 1;

void seed(std::uint64_t value);
// Uniform in [0, count); 0 when count is 0 or less.
int range(int count);

}  // namespace corvane::Random
