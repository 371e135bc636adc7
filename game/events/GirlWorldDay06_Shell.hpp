// The day-6 shell: an opened shell with three girls in it, the true one, a dummy and a mirror.
#pragma once

#include "game/main/GirlWorld.hpp"

namespace corvane {

class GirlWorldDay06_Shell : public GirlWorld {
    CORVANE_COMPONENT(GirlWorldDay06_Shell)
public:
    Ref<Girl> girlNormal;
    Ref<Girl> girlDummy;
    Ref<Girl> girlMirror;
    // Children "Close" and "Open".
    Ref<GameObject> box;

    void reflect(Reflector& r) override;

    void startWorld() override;
    void showNormalGirl();
    void showDummyGirl();
    // The dummy stays beside her reflection.
    void showMirrorGirl();
};

}  // namespace corvane
