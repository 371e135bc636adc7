/*
 * Starts the box world with the box visible and its fire and red light off. The box's look is then
 * changed by naming one of its children, and the fire is raised by a tween on the world's clock.
 */
#include "game/events/GirlWorldDay04_Box.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(GirlWorldDay04_Box);

void GirlWorldDay04_Box::reflect(Reflector& r) {
    GirlWorld::reflect(r);
    r.field("box", box);
    r.field("fire", fire);
    r.field("redPointlight", redPointlight);
}

void GirlWorldDay04_Box::startWorld() {
    setActive(box, true);
    setActive(fire, false);
    setActive(redPointlight, false);
}

void GirlWorldDay04_Box::openBox() { TobelUtils::showSimpleSprite(box.get(), "Open"); }

void GirlWorldDay04_Box::closeBox() { TobelUtils::showSimpleSprite(box.get(), "Close"); }

void GirlWorldDay04_Box::showFire() {
    GameObject* flames = fire.get();
    if (!flames) return;
    flames->setActive(true);
    Transform& x = flames->transform();
    // The drop is taken from the fire's current place, but the rise ends at the local origin: from
    // y 0 it starts at -500 and returns to 0.
    x.setLocalPosition(x.localPosition() - glm::vec3{0, FIRE_DEPTH, 0});
    Sequence::create(&world())->append(tween::localMove(x, {0, 0, 0}, FIRE_RISE_SECONDS)).linkTo(&gameObject());
}

}  // namespace corvane
