// Colour and alpha tweens on anything tintable.
#include <glm/common.hpp>

#include "engine/tween/Tweens.hpp"

namespace corvane::tween {
namespace {

// Tintable components are Objects; a target that is not stays unguarded.
Ref<Object> lifeOf(ColorTarget& target) { return Ref<Object>(dynamic_cast<Object*>(&target)); }

class ColorTween final : public Tween {
public:
    ColorTween(ColorTarget& target, const Color& to, double duration, Ease ease)
        : Tween(lifeOf(target), duration, ease), target_(target), to_(to.vec()) {}

private:
    void capture(bool relative) override {
        from_ = target_.color().vec();
        end_ = relative ? from_ + to_ : to_;
    }
    void apply(double eased) override {
        target_.setColor(Color::fromVec(glm::mix(from_, end_, static_cast<float>(eased))));
    }

    ColorTarget& target_;
    glm::vec4 to_, from_{1}, end_{1};
};

class AlphaTween final : public Tween {
public:
    AlphaTween(ColorTarget& target, float alpha, double duration, Ease ease)
        : Tween(lifeOf(target), duration, ease), target_(target), to_(alpha) {}

private:
    void capture(bool relative) override {
        from_ = target_.color().a;
        end_ = relative ? from_ + to_ : to_;
    }
    void apply(double eased) override {
        // Read the colour afresh so a colour tween running alongside keeps its red, green and blue.
        target_.setColor(target_.color().withAlpha(glm::mix(from_, end_, static_cast<float>(eased))));
    }

    ColorTarget& target_;
    float to_, from_ = 1, end_ = 1;
};

}  // namespace

TweenPtr color(ColorTarget& target, const Color& to, double duration, Ease ease) {
    return std::make_unique<ColorTween>(target, to, duration, ease);
}

TweenPtr fade(ColorTarget& target, float alpha, double duration, Ease ease) {
    return std::make_unique<AlphaTween>(target, alpha, duration, ease);
}

}  // namespace corvane::tween
