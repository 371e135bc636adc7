// Easing curves for tweens. Progress goes in and comes out in 0..1 at the ends; OutBack overshoots
// on the way.
#pragma once

namespace corvane {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack };

// Used by every tween that names no ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value of linear progress `t`: exactly 0 at or below 0 and exactly 1 at or above 1.
double evaluateEase(Ease ease, double t);

}  // namespace corvane
