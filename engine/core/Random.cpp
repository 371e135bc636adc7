/*
 * Draws from one generator, built on first use, so a seed fixes the sequence.
 */
#include "engine/core/Random.hpp"

#include <random>

namespace corvane::Random {
namespace {

std::mt19937_64& source() {
    static std::mt19937_64 generator{DEFAULT_SEED};
    return generator;
}

}  // namespace

void seed(std::uint64_t value) { source().seed(value); }

int range(int count) {
    if (count <= 0) return 0;
    // Both bounds are inclusive: a count of 6 gives 0 to 5.
    return std::uniform_int_distribution<int>(0, count - 1)(source());
}

}  // namespace corvane::Random
