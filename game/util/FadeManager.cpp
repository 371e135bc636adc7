/*
 * Drives a scene change as a routine that only moves fadeAlpha, while lateUpdate copies colour and
 * alpha to the overlay each frame as long as isFading is set. Time is unscaled, so a changed game
 * speed does not stretch the fade.
 */
#include "game/util/FadeManager.hpp"

#include <algorithm>

#include "engine/core/Reflector.hpp"
#include "engine/overlay/ScreenOverlay.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(FadeManager);

void FadeManager::reflect(Reflector& r) {
    r.field("DebugMode", DebugMode);
    r.field("fadeColor", fadeColor);
}

void FadeManager::awake() {
    // The first cached instance wins; a later copy destroys its whole object, not just this
    // component.
    FadeManager* existing = cache().get();
    if (existing && existing != this) {
        world().destroy(&gameObject());
        return;
    }
    cache() = this;
}

void FadeManager::LoadScene(std::string scene, float interval) { startRoutine(TransScene(std::move(scene), interval)); }

Routine FadeManager::TransScene(std::string scene, float interval) {
    // A zero interval changes the scene on the next frame with nothing visible.
    auto progress = [interval](double t) {
        return interval <= 0 ? 0.0f : static_cast<float>(std::clamp(t / interval, 0.0, 1.0));
    };
    isFading = true;
    double t = 0;
    while (t <= interval) {
        fadeAlpha = progress(t);
        t += co_await nextUnscaledFrame();
    }
    world().loadScene(scene);
    t = 0;
    while (t <= interval) {
        // With interval 2 and t 0.5 the alpha is 0.75. Zero is handled apart because 1 - progress
        // would cover the screen fully.
        fadeAlpha = interval <= 0 ? 0.0f : 1.0f - progress(t);
        t += co_await nextUnscaledFrame();
    }
    fadeColor = Color::black();
    isFading = false;
}

void FadeManager::lateUpdate(float) {
    auto& overlay = world().subsystem<ScreenOverlay>();
    if (isFading)
        overlay.show(fadeColor, fadeAlpha);
    else
        overlay.hide();
}

void FadeManager::onDisable() { world().subsystem<ScreenOverlay>().hide(); }

}  // namespace corvane
