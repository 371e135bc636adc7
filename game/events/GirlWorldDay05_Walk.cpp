// The walk's three scenes, the girl of each, the rest clock and the mist over the river.
#include "game/events/GirlWorldDay05_Walk.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(GirlWorldDay05_Walk);

void GirlWorldDay05_Walk::reflect(Reflector& r) {
    GirlWorld::reflect(r);
    r.field("mist01", mist01);
    r.field("mist02", mist02);
    r.field("sceneChair", sceneChair);
    r.field("sceneAngel", sceneAngel);
    r.field("sceneRiver", sceneRiver);
    r.field("girlStart", girlStart);
    r.field("girlChair", girlChair);
    r.field("girlWalk", girlWalk);
    r.field("kasa", kasa);
    r.field("mistOver", mistOver);
    r.field("chair", chair);
    r.field("mistRivers", mistRivers);
    r.field("GirlRiverFrontBridge", GirlRiverFrontBridge);
    r.field("GirlRiverBackBridge", GirlRiverBackBridge);
    r.field("GirlRiverFar", GirlRiverFar);
    r.field("hitRiverFront", hitRiverFront);
    r.field("hitRiverBack", hitRiverBack);
}

// All three girls are set to the not-clear colouring here, because the mode methods only choose
// between them and never colour them. The three river figures start hidden, and no mode method
// shows them.
void GirlWorldDay05_Walk::startWorld() {
    for (const Ref<Girl>* g : {&girlStart, &girlChair, &girlWalk})
        if (Girl* each = g->get()) each->applyGirlColorNotClear();
    for (const Ref<GameObject>* far : {&GirlRiverFrontBridge, &GirlRiverBackBridge, &GirlRiverFar})
        setActive(*far, false);
}

// Counts only while restFlag is set. Clearing the flag pauses the count without resetting it:
// after 4 seconds of rest, the next rest has 2 left.
void GirlWorldDay05_Walk::updateMainThread() {
    if (!restFlag) return;
    ctChairRest.update(static_cast<float>(world().time().deltaTime));
    if (!ctChairRest.isTimeout()) return;
    // Lowered along with the forced turn, so that one timeout does not force it again on the next
    // update.
    restFlag = false;
    setGirlForceTurn(true);
}

// Also the base of modeUmb and modeMist. It points the inherited girl at the one in this scene, so
// code that asks the world for its girl reaches her. The umbrella is left as it is: calling this
// after modeUmb does not bring it back.
void GirlWorldDay05_Walk::modeStart() {
    setActive(sceneChair, true);
    setActive(sceneAngel, false);
    setActive(sceneRiver, false);
    girl = girlStart;
    setActive(mistOver, false);
}

void GirlWorldDay05_Walk::modeUmb() {
    modeStart();
    setActive(kasa, false);
    setActive(mistOver, false);
}

void GirlWorldDay05_Walk::modeMist() {
    modeUmb();
    // Must come after modeUmb, which switches this mist off.
    setActive(mistOver, true);
}

void GirlWorldDay05_Walk::modeAngel() {
    setActive(sceneAngel, true);
    setActive(sceneChair, false);
    setActive(sceneRiver, false);
    girl = girlChair;
    setActive(mistOver, false);
}

void GirlWorldDay05_Walk::modeRiver() {
    setActive(sceneRiver, true);
    setActive(sceneChair, false);
    setActive(sceneAngel, false);
    girl = girlWalk;
    setActive(mistOver, false);
    // The group is active but each band's sprite is fully transparent, so the mist is unseen until
    // showMistRiver fades it in. Entering the mode again clears any mist left from before.
    setActive(mistRivers, true);
    if (GameObject* bands = mistRivers.get())
        for (GameObject* band : bands->children())
            if (auto* sprite = band->getComponent<SpriteRenderer>()) sprite->setColor({1, 1, 1, 0});
}

void GirlWorldDay05_Walk::showMistRiver(Sequence& seq) { fadeMistRiver(seq, 1); }

void GirlWorldDay05_Walk::hideMistRiver(Sequence& seq) { fadeMistRiver(seq, 0); }

// Only adds steps to the caller's sequence. The fades run one after another, so three bands take
// 0.75 seconds; a child without a sprite adds no step, and without the group nothing is added.
void GirlWorldDay05_Walk::fadeMistRiver(Sequence& seq, float alpha) {
    GameObject* bands = mistRivers.get();
    if (!bands) return;
    for (GameObject* band : bands->children())
        if (auto* sprite = band->getComponent<SpriteRenderer>())
            seq.append(tween::fade(*sprite, alpha, MIST_RIVER_FADE));
}

}  // namespace corvane
