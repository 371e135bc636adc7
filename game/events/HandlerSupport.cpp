/*
 * Gives the day handlers checked lookups and ready-made camera scenes. Lookups that return a
 * reference throw EventError when the object is missing, while the effect manager and the
 * soul-damage steps quietly do without. The scenes only queue steps on a sequence and return
 * before these play, so whatever their callbacks use must live until then.
 */
#include "game/events/HandlerSupport.hpp"

#include "engine/ui/Image.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/main/EffectManager.hpp"
#include "game/main/EventStage.hpp"
#include "game/main/GirlWorld.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane::handler {

GameObject& required(GameObject* go, const std::string& what) {
    if (!go) throw EventError("no " + what);
    return *go;
}

Girl& girlOf(Eventer& e) {
    Girl* girl = e.girlWorld().girl.get();
    if (!girl) throw EventError("the picture world has no girl");
    return *girl;
}

// Looks the world and girl up when the step runs, not when it is queued.
void girlJumpsTo(Eventer& e, const std::string& state) {
    if (GirlWorld* world = e.stage.getGirlWorld())
        if (Girl* girl = world->girl.get()) girl->playAnime(state);
}

// The header and message panel go at once; the rest is queued. The camera moves and tilts together
// for 0.5 seconds and holds for 1, so the lights go out at 1.5 and the close-up ends at 1.8. The
// closing resume comes last, after the whole scene.
void welcomeIntoTheDark(Eventer& e, std::function<void()> lightsOut, const glm::vec3& closeUp) {
    if (GameObject* header = e.stage.headerPanel()) header->setActive(false);
    e.msgPanel().hide();
    Transform& camera = e.camera();
    e.seq()
        .cb([&e] { girlJumpsTo(e, "Welcome"); })
        .then(step::moveTo(camera, {0, 0, -7.3f}, 0.5))
        .with(step::rotateTo(camera, {10, 0, 0}, 0.5))
        .wait(1)
        .cb([&e, lightsOut = std::move(lightsOut)] {
            e.playSE("dead-sound");
            lightsOut();
        })
        .then(step::moveTo(camera, closeUp, 0.3))
        .resume();
}

Image& imageOf(GameObject& go) {
    Image* image = go.getComponent<Image>();
    if (!image) throw EventError(go.name() + " has no image");
    return *image;
}

GameObject& worldChild(Eventer& e, const std::string& name) {
    return required(e.girlWorld().gameObject().findChild(name), "object " + name + " in the picture world");
}

GameObject& latestItem(Eventer& e, const std::string& id) {
    return required(e.getLatestItem(id), "drawing of " + id + " in this picture battle");
}

// The children are hidden after the group is shown, so the caller gets a blank effect and must
// activate the child it wants.
GameObject& showOnlyEffect(Eventer& e, const std::string& name) {
    GameObject* effect = TobelUtils::showSimpleSprite(e.stage.effectObject(), name);
    if (!effect) throw EventError("the effect group has no " + name);
    TobelUtils::hideAllChildren(effect);
    return *effect;
}

EffectManager* effectManager(Eventer& e) {
    GameObject* group = e.stage.effectObject();
    return group ? group->getComponentInChildren<EffectManager>(true) : nullptr;
}

Color drawingColour(Eventer& e) { return GameManager::colorConverter(e.stage.getCurrentDrawInfo().itemColorId); }

void showSoulDamage(Eventer& e, Steps& s) {
    if (EffectManager* fx = effectManager(e)) fx->showSoulDamage(*s.sequence());
}

void hideSoulDamage(Eventer& e, Steps& s) {
    if (EffectManager* fx = effectManager(e)) fx->hideSoulDamage(*s.sequence());
}

// Adds to the caller's steps and does not resume the event itself. The camera rises 4 and drops 8,
// ending 4 below its start, before the last step lifts it to the initial height. Only the height
// and rotation are restored; x and z are not moved back.
void restBreak(Eventer& e, Steps& s) {
    using step::jumpInPlace;
    using step::moveBy;
    using step::rotateTo;
    Transform& camera = e.camera();
    s.cb([&e] { e.playSE(AudioDefine::SE_MOVE); })
        .then(moveBy(camera, {0, 4, 0}, 0.3))
        .then(rotateTo(camera, {30, 0, 0}, 0.5))
        .then(jumpInPlace(camera, 0.3f, 5, 0.3))
        .then(moveBy(camera, {0, -8, 0}, 0.3, step::linear));
    // The chain is broken here because the overlay adds its own steps to the same sequence: it
    // must appear after the fall and go only after the impact shake.
    showSoulDamage(e, s);
    s.cb([&e] { e.playSE(AudioDefine::SE_GEKITOTSU); }).then(jumpInPlace(camera, 1, 5, 0.5));
    hideSoulDamage(e, s);
    s.then(tween::moveAxis(camera, tween::Axis::Y, GameDefine::cameraInitPosition.y, 1.5))
        .with(rotateTo(camera, {0, 0, 0}, 1.5));
}

void colourGirl(Eventer& e, Colouring colouring) {
    Girl& girl = girlOf(e);
    if (colouring == Colouring::Gray)
        girl.applyGirlColorNotClear();
    else
        girl.applyGirlColorClear();
}

}  // namespace corvane::handler
