// A float tween through a setter: the base for tweens of properties this module does not know
// (light intensity, canvas-group alpha, ...).
#include <glm/common.hpp>

#include "engine/tween/Tweens.hpp"

namespace corvane::tween {
namespace {

// Both `value` overloads build this class; whether `get_` is empty decides where the start value
// comes from.
class ValueTween final : public Tween {
public:
    ValueTween(Ref<Object> owner, std::function<float()> get, std::function<void(float)> set, float from, float to,
               double duration, Ease ease)
        : Tween(std::move(owner), duration, ease),
          get_(std::move(get)),
          set_(std::move(set)),
          fixedFrom_(from),
          to_(to) {}

private:
    void capture(bool relative) override {
        // Read when the step starts rather than at construction, so changes made by earlier steps
        // are picked up.
        from_ = get_ ? get_() : fixedFrom_;
        // From 2 with `to` 3, the end is 5 when relative and 3 otherwise.
        end_ = relative ? from_ + to_ : to_;
    }
    void apply(double eased) override {
        // The mix does not clamp, so an eased value beyond 1 carries the result past `end_`.
        if (set_) set_(glm::mix(from_, end_, static_cast<float>(eased)));
    }

    std::function<float()> get_;
    std::function<void(float)> set_;
    float fixedFrom_, to_, from_ = 0, end_ = 0;
};

}  // namespace

TweenPtr value(Ref<Object> owner, std::function<float()> get, std::function<void(float)> set, float to, double duration,
               Ease ease) {
    // The 0 is never read while `get` is set; an empty getter would make the tween start from it.
    return std::make_unique<ValueTween>(std::move(owner), std::move(get), std::move(set), 0.f, to, duration, ease);
}

TweenPtr value(Ref<Object> owner, std::function<void(float)> set, float from, float to, double duration, Ease ease) {
    // The null getter makes `capture` fall back on `from`.
    return std::make_unique<ValueTween>(std::move(owner), nullptr, std::move(set), from, to, duration, ease);
}

}  // namespace corvane::tween
