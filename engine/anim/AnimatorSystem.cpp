#include "engine/anim/AnimatorSystem.hpp"

#include "engine/anim/Animator.hpp"

namespace corvane {

void AnimatorSystem::frame(World& world, FramePhase phase) {
    if (phase != FramePhase::AfterUpdate) return;
    float dt = static_cast<float>(world.time().deltaTime);
    // An animator may switch objects on or off, or be destroyed by what it animates; walk a copy.
    std::vector<Ref<Animator>> live(animators_.begin(), animators_.end());
    for (auto& ref : live)
        if (Animator* a = ref.get(); a && a->isActiveAndEnabled()) a->advance(dt);
}

void AnimatorSystem::untrack(Animator* a) { std::erase(animators_, a); }

}  // namespace corvane
