// A door between the atelier and another floor: its frame side and the leaf that events swing.
// Passive; the door transit of the events animates it.
#pragma once

#include "engine/core/ComponentRegistry.hpp"

namespace corvane {

class MagicDoor : public Component {
    CORVANE_COMPONENT(MagicDoor)
public:
    Ref<GameObject> doorBack;
    Ref<GameObject> doorFront;

    void reflect(Reflector& r) override;
};

}  // namespace corvane
