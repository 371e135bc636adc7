// The base of the controls the player operates (buttons, toggles, sliders): they respond only
// while interactable themselves and under canvas groups that are interactable.
#pragma once

#include "engine/core/Component.hpp"

namespace corvane {

class Selectable : public Component {
public:
    bool interactable = true;

    bool isInteractable() const;

protected:
    void reflectSelectable(Reflector& r);
};

}  // namespace corvane
