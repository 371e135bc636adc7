// The day-1 picture world (also the table of day 6): the girl at her table, the hit areas that
// change between rounds, and the anger timer that ends a hesitating player's first turn of a
// round-1 picture battle as a drawing of "dummy".
#pragma once

#include "engine/render/Light.hpp"
#include "game/main/GirlWorld.hpp"
#include "game/util/CountTimer.hpp"

namespace corvane {

class GirlWorldDay01 : public GirlWorld {
    CORVANE_COMPONENT(GirlWorldDay01)
public:
    static constexpr float ANGRY_SECONDS = 30;

    Ref<GameObject> HitBack;
    Ref<GameObject> HitGirlHand;
    Ref<GameObject> HitGirlHead;
    Ref<GameObject> HitknifeHand;
    Ref<GameObject> HitknifeHandFar;
    Ref<GameObject> HitDesk;
    Ref<GameObject> chair;
    Ref<GameObject> table;
    Ref<GameObject> apple_girl;
    Ref<GameObject> door;
    Ref<Light> spotLight;
    Ref<Light> eyeLight;
    Ref<GameObject> colorRedBack;

    CountTimer ctAngry{ANGRY_SECONDS};
    // True while the timer is stopped.
    bool angryFlag = true;

    void reflect(Reflector& r) override;

    void startWorld() override;
    void updateMainThread() override;
    void drawStart() override;
    void drawEnd() override;
};

}  // namespace corvane
