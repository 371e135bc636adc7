// Steps a world on a fixed clock (1/60 s by default), with no wall clock: what tests and the
// script driver use.
#pragma once

#include <cmath>

#include "engine/core/World.hpp"

namespace corvane {

class FixedStepDriver {
public:
    explicit FixedStepDriver(World& world, double dt = 1.0 / 60.0) : world_(world), dt_(dt) {}

    double dt() const { return dt_; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world_.step(dt_);
    }
    // Steps the frames that `seconds` of simulated time take (rounded to whole frames).
    void advance(double seconds) { frames(framesFor(seconds)); }
    int framesFor(double seconds) const { return static_cast<int>(std::lround(seconds / dt_)); }

private:
    World& world_;
    double dt_;
};

}  // namespace corvane
