// The day-6 death figure, swinging to and fro for as long as its world lives.
#pragma once

#include "game/main/GirlWorld.hpp"

namespace corvane {

class GirlWorldDay06_Death : public GirlWorld {
    CORVANE_COMPONENT(GirlWorldDay06_Death)
public:
    Ref<GameObject> death;
    Ref<GameObject> rich;

    void reflect(Reflector& r) override;

    void startWorld() override;
};

}  // namespace corvane
