// A full-screen rectangle drawn over everything else (the scene fader's curtain). Game code sets
// it; renderers draw it last. It never blocks input.
#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/World.hpp"

namespace corvane {

class ScreenOverlay : public Subsystem {
public:
    explicit ScreenOverlay(World&) {}

    void show(const Color& color, float alpha) {
        visible_ = true;
        color_ = color;
        alpha_ = alpha;
    }
    void hide() { visible_ = false; }

    bool visible() const { return visible_; }
    // The colour to draw with, its alpha already multiplied by the overlay's opacity.
    Color drawColor() const { return color_.withAlpha(color_.a * alpha_); }
    float alpha() const { return alpha_; }

private:
    bool visible_ = false;
    Color color_ = Color::black();
    float alpha_ = 0;
};

}  // namespace corvane
