/*
 * Works out an element's effective alpha and input flags by folding the groups from the root of
 * its hierarchy down to itself.
 */
#include "engine/ui/CanvasGroup.hpp"

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::reflect(Reflector& r) {
    r.field("alpha", alpha);
    r.field("interactable", interactable);
    r.field("blocksRaycasts", blocksRaycasts);
    r.field("ignoreParentGroups", ignoreParentGroups);
}

void GroupState::apply(const GameObject& object) {
    for (const CanvasGroup* g : object.getComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        // This also discards what earlier groups on the same object contributed.
        if (g->ignoreParentGroups) *this = GroupState{};
        // Alphas of 0.5 on a parent and 0.5 on its child give 0.25.
        alpha *= g->alpha;
        interactable = interactable && g->interactable;
        blocksRaycasts = blocksRaycasts && g->blocksRaycasts;
    }
}

GroupState groupStateOf(const GameObject& object) {
    // Collected from the element upwards, then applied in reverse, since a reset must wipe out
    // ancestors and not descendants.
    std::vector<const GameObject*> chain;
    for (const GameObject* g = &object; g; g = g->parent()) chain.push_back(g);
    GroupState state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state.apply(**it);
    return state;
}

}  // namespace corvane
