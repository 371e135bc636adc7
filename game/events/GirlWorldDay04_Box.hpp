// The day-4 box of round 2: the box from under the bed, open or shut, the fire that rises out of
// it and the red light of the burning lamp.
#pragma once

#include "game/main/GirlWorld.hpp"

namespace corvane {

class GirlWorldDay04_Box : public GirlWorld {
    CORVANE_COMPONENT(GirlWorldDay04_Box)
public:
    // How far below its place the fire starts, and how long it takes to rise.
    static constexpr float FIRE_DEPTH = 500;
    static constexpr double FIRE_RISE_SECONDS = 0.5;

    // Shows one of its children, "Open" or "Close".
    Ref<GameObject> box;
    Ref<GameObject> fire;
    Ref<GameObject> redPointlight;

    void reflect(Reflector& r) override;
    void startWorld() override;

    void openBox();
    void closeBox();
    void showFire();
};

}  // namespace corvane
