/*
 * Rocks the death figure with an endless sequence started as the world starts. No handle to it is
 * kept, so its end rests on the link to the world's object.
 */
#include "game/events/GirlWorldDay06_Death.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweens.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(GirlWorldDay06_Death);

void GirlWorldDay06_Death::reflect(Reflector& r) {
    GirlWorld::reflect(r);
    r.field("death", death);
    r.field("rich", rich);
}

void GirlWorldDay06_Death::startWorld() {
    GameObject* figure = death.get();
    if (!figure) return;
    Transform& x = figure->transform();
    // The two turns cancel out, so the loops do not drift: from 0 degrees the figure goes to 30
    // and back to 0, once a second.
    Sequence::create(&world())
        ->append(tween::rotateBy(x, {0, 0, 30}, 0.5))
        .append(tween::rotateBy(x, {0, 0, -30}, 0.5))
        .setLoops(-1)
        .linkTo(&gameObject());
}

}  // namespace corvane
