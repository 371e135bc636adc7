/*
 * Swaps between a black back and a blackened girl, and shows the last saved colour through a mask,
 * either at once or by a timed routine. Both ways set the colour before they touch the mask.
 */
#include "game/events/GirlWorldDay07_Finish.hpp"

#include "engine/core/Reflector.hpp"
#include "game/items/LastSavedItem.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(GirlWorldDay07_Finish);

namespace {
// Float steps of 0.01 from 1 land a hair off 0.1; the last step still goes below it.
constexpr float CUTOFF_SLACK = 1e-4f;
}  // namespace

void GirlWorldDay07_Finish::reflect(Reflector& r) {
    GirlWorld::reflect(r);
    r.field("back", back);
    r.field("colorMask", colorMask);
    r.field("colorBack", colorBack);
}

void GirlWorldDay07_Finish::applyBlackBack() {
    if (Girl* g = girl.get()) g->gameObject().setActive(false);
    setActive(back, true);
}

// Undoes applyBlackBack: the girl returns, now black, and the back goes.
void GirlWorldDay07_Finish::applyBlackGirl() {
    if (Girl* g = girl.get()) {
        g->gameObject().setActive(true);
        g->applyGirlColorBlack();
    }
    setActive(back, false);
}

void GirlWorldDay07_Finish::showShellColorSoon() {
    takeShellColor();
    if (SpriteMask* m = colorMask.get()) m->alphaCutoff = 0;
}

void GirlWorldDay07_Finish::showShellColorBack() {
    takeShellColor();
    startRoutine(revealColor());
}

void GirlWorldDay07_Finish::takeShellColor() {
    if (SpriteRenderer* s = colorBack.get()) s->setColor(LastSavedItem::color());
}

Routine GirlWorldDay07_Finish::revealColor() {
    if (!colorMask) co_return;
    colorMask->alphaCutoff = 1;
    // The mask is looked up again on each pass because it may vanish during a wait. The pass at
    // about 0.1 still runs and leaves 0.09, which makes 91 steps from 1.
    while (colorMask && colorMask->alphaCutoff >= REVEAL_FLOOR - CUTOFF_SLACK) {
        colorMask->alphaCutoff -= REVEAL_STEP;
        co_await seconds(REVEAL_STEP_SECONDS);
    }
}

}  // namespace corvane
