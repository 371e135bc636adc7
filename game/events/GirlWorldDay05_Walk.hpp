// The day-5 walk inside the picture: the girl on a chair in the mist, with or without her umbrella,
// then past an angel, then along a river with two bridges where a band of mist hides her as she
// crosses. A rest on the chair is limited: six seconds of watching on a clock that is never set
// back, so a second rest in the same world ends at once.
#pragma once

#include "engine/tween/Sequence.hpp"
#include "game/main/GirlWorld.hpp"
#include "game/util/CountTimer.hpp"

namespace corvane {

class GirlWorldDay05_Walk : public GirlWorld {
    CORVANE_COMPONENT(GirlWorldDay05_Walk)
public:
    static constexpr float REST_SECONDS = 6;
    static constexpr double MIST_RIVER_FADE = 0.25;

    Ref<GameObject> mist01;
    Ref<GameObject> mist02;
    Ref<GameObject> sceneChair;
    Ref<GameObject> sceneAngel;
    Ref<GameObject> sceneRiver;
    Ref<Girl> girlStart;
    Ref<Girl> girlChair;
    Ref<Girl> girlWalk;
    Ref<GameObject> kasa;
    Ref<GameObject> mistOver;
    Ref<GameObject> chair;
    Ref<GameObject> mistRivers;
    Ref<GameObject> GirlRiverFrontBridge;
    Ref<GameObject> GirlRiverBackBridge;
    Ref<GameObject> GirlRiverFar;
    Ref<GameObject> hitRiverFront;
    Ref<GameObject> hitRiverBack;

    CountTimer ctChairRest{REST_SECONDS};
    // True while the rest clock runs.
    bool restFlag = false;

    void reflect(Reflector& r) override;

    void startWorld() override;
    void updateMainThread() override;

    void modeStart();
    // The umbrella gone, no mist.
    void modeUmb();
    // The umbrella gone and the mist over the picture.
    void modeMist();
    void modeAngel();
    void modeRiver();
    void setRestFlag(bool flag) { restFlag = flag; }

    // The river's mist thickens (or clears) band by band, each fade appended to `seq`.
    void showMistRiver(Sequence& seq);
    void hideMistRiver(Sequence& seq);

private:
    void fadeMistRiver(Sequence& seq, float alpha);
};

}  // namespace corvane
