// The day-1 world's set-up by round and its anger timer.
#include "game/events/GirlWorldDay01.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "game/core/PrefUtils.hpp"

namespace corvane {

// Arranges the hit areas and props for round 1 or a later round, and forces the girl to turn when
// a round-1 player hesitates too long. drawStart lets the clock run, updateMainThread feeds it
// frame time, and drawEnd stops and rewinds it. angryFlag is the shared switch between the three.
CORVANE_REGISTER_COMPONENT(GirlWorldDay01);

void GirlWorldDay01::reflect(Reflector& r) {
    GirlWorld::reflect(r);
    r.field("HitBack", HitBack);
    r.field("HitGirlHand", HitGirlHand);
    r.field("HitGirlHead", HitGirlHead);
    r.field("HitknifeHand", HitknifeHand);
    r.field("HitknifeHandFar", HitknifeHandFar);
    r.field("HitDesk", HitDesk);
    r.field("chair", chair);
    r.field("table", table);
    r.field("apple_girl", apple_girl);
    r.field("door", door);
    r.field("spotLight", spotLight);
    r.field("eyeLight", eyeLight);
    r.field("colorRedBack", colorRedBack);
}

void GirlWorldDay01::startWorld() {
    const bool firstRound = PrefUtils::loadRound() == 1;
    if (Light* light = eyeLight.get()) light->setEnabled(false);
    setActive(HitknifeHand, !firstRound);
    setActive(HitknifeHandFar, !firstRound);
    setActive(chair, false);
    setActive(table, !firstRound);
    setActive(HitBack, firstRound);
    setActive(colorRedBack, false);
    setActive(apple_girl, false);
}

void GirlWorldDay01::updateMainThread() {
    if (angryFlag) return;
    ctAngry.update(static_cast<float>(world().time().deltaTime));
    if (!ctAngry.isTimeout()) return;
    // Stopping the clock first makes the forced turn happen once per timeout; otherwise the
    // expired timer would force it again on every frame.
    angryFlag = true;
    setGirlForceTurn(true);
}

// In later rounds the flag stays true and updateMainThread returns at once, so the clock never
// advances.
void GirlWorldDay01::drawStart() {
    if (PrefUtils::loadRound() == 1) angryFlag = false;
}

void GirlWorldDay01::drawEnd() {
    angryFlag = true;
    // Gives the next turn the full time, however much of it this one used.
    ctAngry.reset();
}

}  // namespace corvane
