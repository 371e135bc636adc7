// Settings shared by a whole UI subtree: an alpha that multiplies down the tree, whether its
// elements can be interacted with, and whether they take part in hit tests at all (a group that
// does not block raycasts lets the pointer reach whatever lies under it). A group that ignores
// parent groups starts the product afresh.
#pragma once

#include "engine/core/ComponentRegistry.hpp"

namespace corvane {

class CanvasGroup : public Component {
    CORVANE_COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void reflect(Reflector& r) override;
};

// What the groups above an element (its own included) make of it.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Folds in the enabled groups on `object`, the state so far being that of its parent.
    void apply(const GameObject& object);
};

// The state of `object` from every group on it and above it.
GroupState groupStateOf(const GameObject& object);

}  // namespace corvane
