/*
 * Carries out a component's enable switch and forwards its routines to the world, which runs them.
 * The owner must be set before most of these methods are called, since the world and transform are
 * reached through it.
 */
#include "engine/core/Component.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace corvane {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

World& Component::world() const { return owner_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroying_ && owner_->liveAndActiveInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before awake, or under an inactive object, only the flag changes and no callback runs.
    if (!awoken_ || !owner_->activeInHierarchy()) return;
    if (enabled) {
        world().wake(*this);
    } else if (notifiedEnabled_) {
        // Cleared before the call, so one enable notification is answered by at most one
        // onDisable().
        notifiedEnabled_ = false;
        onDisable();
    }
}

RoutineId Component::startRoutine(Routine routine) { return world().startRoutine(*this, std::move(routine)); }

void Component::stopRoutine(RoutineId id) { world().stopRoutine(id); }

void Component::stopAllRoutines() { world().stopRoutinesOf(*this); }

namespace {
// Parameters are taken by value because the coroutine outlives the invoke() call that made it.
Routine delayedCall(double seconds, std::function<void()> fn, bool unscaled) {
    co_await WaitSeconds{seconds, unscaled};
    fn();
}
}  // namespace

RoutineId Component::invoke(double seconds, std::function<void()> fn, bool unscaled) {
    return startRoutine(delayedCall(seconds, std::move(fn), unscaled));
}

}  // namespace corvane
