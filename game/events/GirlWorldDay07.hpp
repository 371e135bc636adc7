// The day-7 world of the dead picture: while the player hesitates over a drawing, the girls come
// closer. Ten seconds into a picture battle they show clearly and the picture's state becomes
// "Appear"; five seconds later only their eyes are left and the state is empty again. Ending the
// turn stops them where they are.
#pragma once

#include "engine/tween/Sequence.hpp"
#include "game/main/GirlWorld.hpp"

namespace corvane {

class GirlWorldDay07 : public GirlWorld {
    CORVANE_COMPONENT(GirlWorldDay07)
public:
    static constexpr double APPEAR_SECONDS = 10;
    static constexpr double EYE_SECONDS = 5;

    // Children "Close", "Clear" and "Eye": one shows at a time.
    Ref<GameObject> girls;
    SequenceRef seq;

    void reflect(Reflector& r) override;

    void startWorld() override;
    void drawStart() override;
    void drawEnd() override;

private:
    void showGirls(const char* look);
};

}  // namespace corvane
