/*
 * Starts with the box closed and then switches between three views of the girls. Each view sets
 * all three active states, so the views can follow one another in any order, and it also moves the
 * inherited girl to the one it features.
 */
#include "game/events/GirlWorldDay06_Shell.hpp"

#include "engine/core/Reflector.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(GirlWorldDay06_Shell);

namespace {
// An empty reference is skipped, so a view still works on the girls that are present.
void setGirlActive(const Ref<Girl>& g, bool active) {
    if (Girl* each = g.get()) each->gameObject().setActive(active);
}
}  // namespace

void GirlWorldDay06_Shell::reflect(Reflector& r) {
    GirlWorld::reflect(r);
    r.field("girlNormal", girlNormal);
    r.field("girlDummy", girlDummy);
    r.field("girlMirror", girlMirror);
    r.field("box", box);
}

void GirlWorldDay06_Shell::startWorld() { TobelUtils::showSimpleSprite(box.get(), "Close"); }

void GirlWorldDay06_Shell::showNormalGirl() {
    setGirlActive(girlNormal, true);
    setGirlActive(girlDummy, false);
    setGirlActive(girlMirror, false);
    girl = girlNormal;
}

void GirlWorldDay06_Shell::showDummyGirl() {
    setGirlActive(girlNormal, false);
    setGirlActive(girlDummy, true);
    setGirlActive(girlMirror, false);
    girl = girlDummy;
}

void GirlWorldDay06_Shell::showMirrorGirl() {
    setGirlActive(girlNormal, false);
    setGirlActive(girlDummy, true);
    setGirlActive(girlMirror, true);
    // Two girls are active in this view, but the reflection is the one that callers of the world's
    // girl will reach.
    girl = girlMirror;
}

}  // namespace corvane
