/*
 * Plays a controller's states on an object and its descendants. Playing, arming a trigger and
 * advancing all go through bind first, which makes sure the controller named by the path is the
 * one in use. A frame then has a fixed order: time moves on, at most one transition fires, and the
 * current clip is sampled and written to its targets. Entering a state resets the clock and the
 * per-track caches, which must match the track list of the current clip.
 */
#include "engine/anim/Animator.hpp"

#include <algorithm>

#include "engine/anim/AnimatorControllerLibrary.hpp"
#include "engine/anim/AnimatorSystem.hpp"
#include "engine/core/ColorTarget.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(Animator);

void Animator::reflect(Reflector& r) {
    r.field("controller", controller_);
    r.field("speed", speed);
}

void Animator::awake() {
    world().subsystem<AnimatorSystem>().track(this);
    bind();
}

// Pairs with the track call in awake, so the system does not keep a destroyed animator.
void Animator::onDestroy() { world().subsystem<AnimatorSystem>().untrack(this); }

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
    // From here bind ignores the path, so it cannot replace the controller that was handed in.
    ownController_ = true;
    use(std::move(c));
}

// Armed triggers belong to the old controller and go with it. A null controller leaves the state
// at -1, which means no state.
void Animator::use(std::shared_ptr<const AnimatorController> c) {
    data_ = std::move(c);
    triggers_.clear();
    state_ = -1;
    if (data_) enter(data_->defaultState, 0);
}

void Animator::setController(std::string path) {
    controller_ = std::move(path);
    ownController_ = false;
    bind();
}

bool Animator::bind() {
    if (!ownController_ && boundPath_ != controller_) {
        // Remembered before the lookup, so a path that yields no controller is not looked up again
        // every frame.
        boundPath_ = controller_;
        use(controller_.empty() ? nullptr : world().subsystem<AnimatorControllerLibrary>().get(controller_));
    }
    return data_ != nullptr;
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return data_ && state_ >= 0 ? data_->states[state_].name : none;
}

float Animator::normalizedTime() const {
    const AnimationClip* clip = data_ ? data_->clipOf(state_) : nullptr;
    // Not wrapped for looping clips: 3 seconds into a 2-second clip gives 1.5, so an exit time
    // once passed stays passed.
    return clip && clip->length > 0 ? time_ / clip->length : 1.f;
}

bool Animator::play(std::string_view state, float normalizedTime) {
    if (!bind()) {
        Log::warning("Animator on \"{}\" has no controller; cannot play \"{}\"", gameObject().path(), state);
        return false;
    }
    int index = data_->findState(state);
    if (index < 0) {
        Log::warning("Animator on \"{}\": no state \"{}\"", gameObject().path(), state);
        return false;
    }
    enter(index, normalizedTime);
    apply();
    return true;
}

void Animator::setTrigger(std::string_view trigger) {
    if (!bind()) return;
    if (!data_->usesTrigger(trigger)) {
        Log::warning("Animator on \"{}\": no transition uses trigger \"{}\"", gameObject().path(), trigger);
        return;
    }
    // A trigger is held once however often it is set, so setting it twice before it is consumed
    // fires one transition.
    if (!isTriggerSet(trigger)) triggers_.emplace_back(trigger);
}

void Animator::resetTrigger(std::string_view trigger) { std::erase(triggers_, trigger); }

bool Animator::isTriggerSet(std::string_view trigger) const {
    return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

void Animator::advance(float dt) {
    if (!bind() || state_ < 0) return;
    // The two speeds multiply: 0.1 s at speed 2 in a state of speed 0.5 adds 0.1 s.
    time_ += dt * speed * data_->states[state_].speed;
    // Runs before apply, so the frame that fires a transition already shows the start of the new
    // state.
    fireTransition();
    apply();
}

void Animator::enter(int state, float normalizedTime) {
    state_ = state;
    const AnimationClip* clip = data_->clipOf(state);
    time_ = clip ? normalizedTime * clip->length : 0;
    std::size_t tracks = clip ? clip->tracks.size() : 0;
    // Left null here and filled by target on first use; apply indexes both lists by track number,
    // so they must have one entry per track.
    targets_.assign(tracks, nullptr);
    missingLogged_.assign(tracks, false);
}

// List order is priority: the first transition that meets its conditions wins, and the rest wait
// for a later frame.
void Animator::fireTransition() {
    for (const AnimatorTransition& t : data_->transitions) {
        if (t.from != AnimatorTransition::kAnyState && t.from != state_) continue;
        if (!t.trigger.empty() && !isTriggerSet(t.trigger)) continue;
        // Checked before the trigger is consumed, so a trigger that arrives ahead of the exit time
        // stays armed until then.
        if (t.exitTime && normalizedTime() < *t.exitTime) continue;
        if (!t.trigger.empty()) resetTrigger(t.trigger);
        enter(t.to, 0);
        return;
    }
}

GameObject* Animator::target(std::size_t track) {
    // Only a found object ends the search here. A missing one is looked for again on each call, so
    // it is picked up if it appears later, while the warning comes once per entry into the state.
    if (GameObject* g = targets_[track].get()) return g;
    const std::string& path = data_->clipOf(state_)->tracks[track].path;
    GameObject* found = path.empty() ? &gameObject() : gameObject().find(path);
    if (!found && !missingLogged_[track]) {
        missingLogged_[track] = true;
        Log::warning("Animator on \"{}\", state \"{}\": no object \"{}\" to animate", gameObject().path(),
                     currentState(), path);
    }
    targets_[track] = found;
    return found;
}

void Animator::apply() {
    const AnimationClip* clip = data_->clipOf(state_);
    if (!clip) return;
    float t = clip->clipTime(time_);
    for (std::size_t i = 0; i < clip->tracks.size(); ++i) {
        const ClipTrack& track = clip->tracks[i];
        GameObject* g = target(i);
        if (!g) continue;
        glm::vec4 v = track.property == ClipProperty::Sprite ? glm::vec4(0) : track.valueAt(t);
        switch (track.property) {
            case ClipProperty::LocalPosition: g->transform().setLocalPosition(glm::vec3(v)); break;
            case ClipProperty::LocalRotation: g->transform().setLocalEulerAngles(glm::vec3(v)); break;
            case ClipProperty::LocalScale: g->transform().setLocalScale(glm::vec3(v)); break;
            case ClipProperty::Color:
                // Only the first component that takes a colour is set; the inner break leaves this
                // loop, the outer one the switch.
                for (const auto& c : g->components())
                    if (auto* target = dynamic_cast<ColorTarget*>(c.get())) {
                        target->setColor(Color::fromVec(v));
                        break;
                    }
                break;
            case ClipProperty::Sprite:
                if (auto* sprite = g->getComponent<SpriteRenderer>()) sprite->sprite = track.spriteAt(t);
                break;
            // Active keys are 1 or 0 and never blended, so 0.5 simply separates them.
            case ClipProperty::Active: g->setActive(v.x >= 0.5f); break;
        }
    }
}

}  // namespace corvane
