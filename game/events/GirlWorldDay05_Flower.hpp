// The flower game at the end of day 5: the girl draws a flower herself and it spins in the picture
// until the player's colour stops it.
#pragma once

#include "engine/tween/Sequence.hpp"
#include "game/main/GirlWorld.hpp"

namespace corvane {

class GirlWorldDay05_Flower : public GirlWorld {
    CORVANE_COMPONENT(GirlWorldDay05_Flower)
public:
    Ref<GameObject> flower;
    SequenceRef seqFlower;

    void reflect(Reflector& r) override;

    void startWorld() override;
    // A full turn a second, without end.
    void rotateFlower();
    void stopFlower();
};

}  // namespace corvane
