// The day-4 death world: the skull the player coloured in the still life looks back, its eyes lit
// when the hourglass game is lost.
#pragma once

#include "engine/render/Light.hpp"
#include "game/items/ItemPicture.hpp"
#include "game/main/GirlWorld.hpp"

namespace corvane {

class GirlWorldDay04_Death : public GirlWorld {
    CORVANE_COMPONENT(GirlWorldDay04_Death)
public:
    Ref<ItemPicture> skull;
    Ref<Light> eyeLight;

    void reflect(Reflector& r) override;
    void startWorld() override;
};

}  // namespace corvane
