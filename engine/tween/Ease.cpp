/*
 * Maps linear progress to eased progress with one closed formula per curve, after pinning both
 * ends so that rounding in a formula cannot leave a tween off its end value.
 */
#include "engine/tween/Ease.hpp"

#include <cmath>
#include <numbers>

namespace corvane {

double evaluateEase(Ease ease, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        // Two parabolas meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic: {
            double u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutSine: return 0.5 * (1 - std::cos(std::numbers::pi * t));
        case Ease::OutBack: {
            // The usual overshoot of about 10 %.
            constexpr double s = 1.70158;
            double u = t - 1;
            return 1 + u * u * ((s + 1) * u + s);
        }
    }
    return t;
}

}  // namespace corvane
