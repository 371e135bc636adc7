// Step notation over the engine's sequences and tweens.
#include "game/events/Steps.hpp"

#include "game/core/LogUtils.hpp"
#include "game/events/Eventer.hpp"
#include "game/main/EventStage.hpp"

namespace corvane {

// The stage is kept as a plain pointer and is not owned; callbacks guard against its end through
// lifetime().
Steps::Steps(SequenceRef seq, EventStage& stage, bool eventSequence)
    : seq_(std::move(seq)), stage_(&stage), eventSequence_(eventSequence) {}

Steps& Steps::then(TweenPtr tween) {
    seq_->append(std::move(tween));
    return *this;
}

// Joins the tween to the step appended before it: in then(A).with(B).then(C), A and B start
// together and C follows them.
Steps& Steps::with(TweenPtr tween) {
    seq_->join(std::move(tween));
    return *this;
}

Steps& Steps::wait(double seconds) {
    seq_->appendInterval(seconds);
    return *this;
}

Steps& Steps::cb(std::function<void()> callback) {
    // The callback captures the lifetime handle and the function, not `this`: a Steps object is
    // usually a temporary of the handler's chain and is gone by the time the sequence gets here.
    seq_->appendCallback([alive = stage_->lifetime(), fn = std::move(callback)] {
        if (!alive) return;
        // What a step needs may be gone by the time it runs: a data error, logged as the dispatch
        // logs one, never thrown into the frame loop.
        try {
            // Only EventError is caught; an exception of another type still leaves the callback.
            fn();
        } catch (const EventError& e) {
            LogUtils::error("event step: {}", e.what());
        }
    });
    return *this;
}

Steps& Steps::loops(int count) {
    seq_->setLoops(count);
    return *this;
}

Steps& Steps::allRelative() {
    seq_->setRelative(true);
    return *this;
}

// Not a queued step: it runs while the chain is being built and tells the stage about the event
// sequence at once, so it belongs at the end of the chain. On a free sequence it logs an error and
// leaves the stage alone.
void Steps::resume() {
    if (!eventSequence_) {
        LogUtils::error("a free sequence cannot resume the story");
        return;
    }
    stage_->setEventSeq();
}

namespace step {

TweenPtr moveTo(Transform& x, const glm::vec3& p, double t, Ease ease) { return tween::move(x, p, t, ease); }
// The relative mark makes `d` an offset: {0, -1, 0} means one unit down from the start, not a
// point in the world.
TweenPtr moveBy(Transform& x, const glm::vec3& d, double t, Ease ease) {
    return tween::relative(tween::move(x, d, t, ease));
}
TweenPtr rotateTo(Transform& x, const glm::vec3& degrees, double t, Ease ease) {
    return tween::rotate(x, degrees, t, ease);
}
TweenPtr localRotateTo(Transform& x, const glm::vec3& degrees, double t, Ease ease) {
    return tween::localRotate(x, degrees, t, ease);
}
TweenPtr rotateBy(Transform& x, const glm::vec3& degrees, double t, Ease ease) {
    return tween::rotateBy(x, degrees, t, ease);
}
// The jump's target is a zero offset, so the object lands where it took off. Without the relative
// mark it would jump to the origin.
TweenPtr jumpInPlace(Transform& x, float power, int jumps, double t, Ease ease) {
    return tween::relative(tween::jump(x, {0, 0, 0}, power, jumps, t, ease));
}
TweenPtr scaleTo(Transform& x, float s, double t, Ease ease) { return tween::scale(x, s, t, ease); }
TweenPtr scaleTo(Transform& x, const glm::vec3& s, double t, Ease ease) { return tween::scale(x, s, t, ease); }
TweenPtr fadeTo(ColorTarget& x, float alpha, double t, Ease ease) { return tween::fade(x, alpha, t, ease); }
TweenPtr localAxisBy(Transform& x, tween::Axis axis, float by, double t) {
    return tween::relative(tween::localMoveAxis(x, axis, by, t));
}

}  // namespace step
}  // namespace corvane
