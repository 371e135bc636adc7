// The status panel: the player's hearts.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "game/items/LifeListView.hpp"

namespace corvane {

class StatusPanel : public Component {
    CORVANE_COMPONENT(StatusPanel)
public:
    Ref<LifeListView> lifeListView;

    void reflect(Reflector& r) override;

    // Switches the whole game object, not lifeListView alone, so whatever else sits on or below
    // the panel's object goes with it.
    void show() { gameObject().setActive(true); }
    void hide() { gameObject().setActive(false); }
};

}  // namespace corvane
