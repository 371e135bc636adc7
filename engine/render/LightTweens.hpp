// Tweens of a light's intensity, for sequences (a light's colour tweens as a ColorTarget with
// tween::color). The tween stops when the light is destroyed.
#pragma once

#include "engine/render/Light.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"

namespace corvane::tween {

// Intensity to `to`, from its value when the step starts.
TweenPtr lightIntensity(Light& light, float to, double duration, Ease ease = kDefaultEase);

}  // namespace corvane::tween
