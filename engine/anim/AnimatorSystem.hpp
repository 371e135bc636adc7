// Advances every animator of a world once per frame, after the components' updates (so what
// updates and routines set during the frame, triggers included, shows in the same frame).
#pragma once

#include <vector>

#include "engine/core/World.hpp"

namespace corvane {

class Animator;

class AnimatorSystem : public Subsystem {
public:
    explicit AnimatorSystem(World&) {}

    void frame(World& world, FramePhase phase) override;

    // Called by animators as they wake and are destroyed.
    void track(Animator* a) { animators_.push_back(a); }
    void untrack(Animator* a);

private:
    std::vector<Animator*> animators_;
};

}  // namespace corvane
