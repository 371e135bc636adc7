// One timed change of one value of one object, run as a step of a Sequence. A tween captures its
// start value when its step starts (not when it is built), applies eased progress, and does nothing
// once its target object is gone. The concrete kinds are built by the functions in Tweens.hpp.
#pragma once

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/tween/Ease.hpp"

namespace corvane {

class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    double duration() const { return duration_; }
    Ease ease() const { return ease_; }

    // A relative tween's end value is an offset from the start value captured when its step starts.
    bool isRelative() const { return relative_; }
    void setRelative(bool relative = true) { relative_ = relative; }

    // False once the target object is destroyed (always true for a tween with no target).
    bool targetAlive() const { return !guarded_ || static_cast<bool>(target_); }

    // Captures the start value; `relative` is this tween's own flag or its sequence's.
    void begin(bool relative);
    // Applies linear progress 0..1 through the ease; 1 (or more) lands exactly on the end value.
    void seek(double progress);

protected:
    // `target` is the object whose death stops the tween; an empty handle means no target.
    Tween(Ref<Object> target, double duration, Ease ease);

    virtual void capture(bool relative) = 0;
    // `eased` is 0 at the start value and 1 at the end value (beyond them for overshooting eases).
    virtual void apply(double eased) = 0;

private:
    Ref<Object> target_;
    bool guarded_;
    bool captured_ = false;
    bool relative_ = false;
    double duration_;
    Ease ease_;
};

using TweenPtr = std::unique_ptr<Tween>;

}  // namespace corvane
