// The finish world: the girl turned black before a black back, and behind her the colour the
// player gave the last shell, which floods back into the picture as the mask over it opens.
#pragma once

#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/main/GirlWorld.hpp"

namespace corvane {

class GirlWorldDay07_Finish : public GirlWorld {
    CORVANE_COMPONENT(GirlWorldDay07_Finish)
public:
    // The reveal lowers the mask's cutoff by this much every step, down to just below the floor.
    static constexpr float REVEAL_STEP = 0.01f;
    static constexpr float REVEAL_FLOOR = 0.1f;
    static constexpr double REVEAL_STEP_SECONDS = 0.01;

    Ref<GameObject> back;
    Ref<SpriteMask> colorMask;
    Ref<SpriteRenderer> colorBack;

    void reflect(Reflector& r) override;

    void applyBlackBack();
    void applyBlackGirl();
    // The saved colour at once.
    void showShellColorSoon();
    // The saved colour, opening over about a hundred frames.
    void showShellColorBack();

private:
    void takeShellColor();
    Routine revealColor();
};

}  // namespace corvane
