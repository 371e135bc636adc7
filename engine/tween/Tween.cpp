/*
 * Holds the guards shared by all tweens: begin() captures only from a living target, and seek()
 * does nothing before a capture or after the target is gone.
 */
#include "engine/tween/Tween.hpp"

#include <algorithm>
#include <utility>

#include "engine/tween/Tweens.hpp"

namespace corvane {

// guarded_ is worked out from target_, so target_ must stay declared before it.
Tween::Tween(Ref<Object> target, double duration, Ease ease)
    : target_(std::move(target)),
      guarded_(!(target_ == Ref<Object>())),
      duration_(std::max(0.0, duration)),
      ease_(ease) {}

void Tween::begin(bool relative) {
    if (!targetAlive()) return;
    capture(relative);
    captured_ = true;
}

void Tween::seek(double progress) {
    if (!captured_ || !targetAlive()) return;
    apply(evaluateEase(ease_, progress));
}

}  // namespace corvane

namespace corvane::tween {

TweenPtr relative(TweenPtr t) {
    if (t) t->setRelative();
    return t;
}

}  // namespace corvane::tween
