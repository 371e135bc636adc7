/*
 * Drives a text's reveal fraction from a progress value. play resets progress, update advances it,
 * and each change goes through apply to the text. Both update and finish end a play through
 * complete.
 */
#include "engine/ui/TextReveal.hpp"

#include "engine/core/FrameDemand.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(TextReveal);

namespace {
// Frame times summed over a whole duration land a hair short of it.
constexpr double kCompletionSlack = 1e-9;
}  // namespace

void TextReveal::reflect(Reflector& r) {
    r.field("duration", duration);
    r.field("unscaledTime", unscaledTime);
    r.field("text", text);
}

void TextReveal::awake() {
    if (!text) text = gameObject().getComponent<Text>();
    world().subsystem<FrameDemand>().addSource(*this, [this] { return playing_; });
}

void TextReveal::play() {
    progress_ = 0;
    playing_ = true;
    apply();
    onStarted.emit();
}

void TextReveal::stop() { playing_ = false; }

void TextReveal::finish() {
    // Progress already set above 1 is kept.
    if (progress_ < 1) progress_ = 1;
    apply();
    if (playing_) complete();
}

void TextReveal::setProgress(float progress) {
    progress_ = progress;
    apply();
}

void TextReveal::update(float dt) {
    if (!playing_) return;
    double step = unscaledTime ? world().time().unscaledDeltaTime : dt;
    // A duration of zero or less completes on the first update. Otherwise a 0.5 second step over 2
    // seconds adds 0.25.
    progress_ = duration > 0 ? progress_ + step / duration : 1;
    if (progress_ >= 1 - kCompletionSlack) {
        if (progress_ < 1) progress_ = 1;
        apply();
        complete();
        return;
    }
    apply();
}

void TextReveal::complete() {
    // Cleared before the notice, so a listener that calls play again is not stopped afterwards.
    playing_ = false;
    onCompleted.emit();
}

void TextReveal::apply() {
    // Disabling leaves progress_ untouched, so enabling again restores the partial reveal.
    if (Text* t = text.get()) t->setRevealFraction(isActiveAndEnabled() ? static_cast<float>(progress_) : 1.0f);
}

}  // namespace corvane
