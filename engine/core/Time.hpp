// The world's clock, advanced once per frame by whoever drives the frame loop.
#pragma once

#include <cstdint>

namespace corvane {

struct Time {
    double deltaTime = 0;          // this frame's duration × timeScale
    double unscaledDeltaTime = 0;  // this frame's duration
    double timeScale = 1;          // 0 pauses everything that runs on scaled time
    double time = 0;               // scaled seconds since start
    double unscaledTime = 0;
    std::uint64_t frameCount = 0;
};

}  // namespace corvane
