#include "engine/core/Routine.hpp"

#include <exception>

#include "engine/log/Log.hpp"

namespace corvane {
namespace {
// Fixed-clock sums of 1/60 land a hair short of round figures; a routine waiting 0.5 s must
// resume on frame 30, not 31.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error("routine failed: {}", e.what());
    } catch (...) {
        Log::error("routine failed");
    }
}

void Routine::step(double scaledDt, double unscaledDt) {
    if (done()) return;
    auto& p = handle_.promise();
    switch (p.wait) {
        case Wait::None:
        case Wait::Frame:
            p.lastDelta = scaledDt;
            p.lastUnscaledDelta = unscaledDt;
            break;
        case Wait::Seconds:
            p.remaining -= p.unscaled ? unscaledDt : scaledDt;
            if (p.remaining > kTimeEpsilon) return;
            break;
        case Wait::Until:
            if (p.condition && !p.condition()) return;
            p.condition = nullptr;
            break;
    }
    p.wait = Wait::None;
    handle_.resume();
}

}  // namespace corvane
