// The drawing in progress in the main scene: what was placed in the picture this turn, where, and
// in which colour.
#pragma once

#include <string>

#include "engine/core/GameObject.hpp"
#include "game/core/ItemEntity.hpp"

namespace corvane {

struct CurrentDrawInfo {
    Ref<GameObject> pictureItemObject;
    // Points into GameManager::listItem.
    ItemEntity* itemEntity = nullptr;
    std::string itemColorId;
    std::string itemPositionId;
    Ref<GameObject> hitObject;
    bool cancel = true;

    void clearInfo() { *this = CurrentDrawInfo{}; }
};

}  // namespace corvane
