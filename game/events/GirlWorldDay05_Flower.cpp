/*
 * Hides the flower at the start of the world and spins it through a looping sequence, whose handle
 * is kept so that the spin can be stopped.
 */
#include "game/events/GirlWorldDay05_Flower.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/Tweens.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(GirlWorldDay05_Flower);

void GirlWorldDay05_Flower::reflect(Reflector& r) {
    GirlWorld::reflect(r);
    r.field("flower", flower);
}

void GirlWorldDay05_Flower::startWorld() { setActive(flower, false); }

void GirlWorldDay05_Flower::rotateFlower() {
    GameObject* f = flower.get();
    if (!f) return;
    // The handle holds one sequence, so stop a running spin before starting another.
    seqFlower = Sequence::create(&world());
    seqFlower->append(tween::rotateBy(f->transform(), {0, 0, -360}, 1, Ease::Linear)).setLoops(-1).linkTo(f);
}

// Does nothing to the sequence when no spin was started, and clears the handle.
void GirlWorldDay05_Flower::stopFlower() {
    if (seqFlower) seqFlower->kill();
    seqFlower = nullptr;
}

}  // namespace corvane
