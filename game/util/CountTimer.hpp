// Accumulates frame time against a period.
#pragma once

namespace corvane {

class CountTimer {
public:
    explicit CountTimer(float max) : max(max) {}

    void update(float dt) { cnt += dt; }
    bool isTimeout() const { return cnt >= max; }
    void reset() { cnt = 0; }

    float cnt = 0;
    float max;
};

}  // namespace corvane
