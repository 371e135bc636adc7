// The day-4 bedroom: the girl in bed, the box under it that the player finds with the lamp, and
// the fire the lamp brings in.
#pragma once

#include "game/main/GirlWorld.hpp"

namespace corvane {

class GirlWorldDay04_Bed : public GirlWorld {
    CORVANE_COMPONENT(GirlWorldDay04_Bed)
public:
    Ref<GameObject> box;
    Ref<GameObject> fire;

    void reflect(Reflector& r) override;
    void startWorld() override;
};

}  // namespace corvane
