// The step notation of the event handlers, so that each handler reads like its catalogue row:
//
//   seq: A; B + C; wait t; cb: X; resume     e.seq().then(A).then(B).with(C).wait(t).cb(X).resume();
//   free: ...                                e.freeSeq().then(...)
//   move X to P / by D over t (linear)       step::moveTo(x, P, t), step::moveBy(x, D, t, step::linear)
//   rotate X to / by (a, b, c)°              step::rotateTo, step::localRotateTo, step::rotateBy
//   jump X in place (power p, n jumps, t)    step::jumpInPlace(x, p, n, t)
//   scale X to s over t                      step::scaleTo(x, s, t)
//   fade X to alpha a over t                 step::fadeTo(x, a, t)
//
// Callbacks run only while the main scene lives, so a handler's callback may use the
// host; `resume` belongs to the event sequence alone.
#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/ColorTarget.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweens.hpp"

namespace corvane {

class Component;
class EventStage;

class Steps {
public:
    // `seq` plays on `stage`; `eventSequence` says whether it is the stage's event sequence.
    Steps(SequenceRef seq, EventStage& stage, bool eventSequence);

    Steps& then(TweenPtr tween);
    Steps& with(TweenPtr tween);
    Steps& wait(double seconds);
    Steps& cb(std::function<void()> callback);
    // The whole sequence played `count` times.
    Steps& loops(int count);
    // Every tween in the sequence is an offset from where its object stands when its step starts.
    Steps& allRelative();
    // The last step: the cut player goes on (event sequences only).
    void resume();

    const SequenceRef& sequence() const { return seq_; }

private:
    SequenceRef seq_;
    EventStage* stage_;
    bool eventSequence_;
};

namespace step {

inline constexpr Ease linear = Ease::Linear;

TweenPtr moveTo(Transform& x, const glm::vec3& p, double t, Ease ease = kDefaultEase);
TweenPtr moveBy(Transform& x, const glm::vec3& d, double t, Ease ease = kDefaultEase);
TweenPtr rotateTo(Transform& x, const glm::vec3& degrees, double t, Ease ease = kDefaultEase);
TweenPtr localRotateTo(Transform& x, const glm::vec3& degrees, double t, Ease ease = kDefaultEase);
TweenPtr rotateBy(Transform& x, const glm::vec3& degrees, double t, Ease ease = kDefaultEase);
TweenPtr jumpInPlace(Transform& x, float power, int jumps, double t, Ease ease = kDefaultEase);
TweenPtr scaleTo(Transform& x, float s, double t, Ease ease = kDefaultEase);
TweenPtr scaleTo(Transform& x, const glm::vec3& s, double t, Ease ease = kDefaultEase);
TweenPtr fadeTo(ColorTarget& x, float alpha, double t, Ease ease = kDefaultEase);
// One axis of the local position, as an offset from where it stands.
TweenPtr localAxisBy(Transform& x, tween::Axis axis, float by, double t);

}  // namespace step
}  // namespace corvane
