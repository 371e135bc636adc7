// Day 4's bedroom and box: looking round the picture and under the bed, the lamp and its fire, the
// player burning, thunder at the window, and the girl's private moment that the player should not
// have watched.
#include "engine/core/World.hpp"
#include "engine/ui/Image.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/core/GameDefine.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/events/GirlWorldDay04_Bed.hpp"
#include "game/events/GirlWorldDay04_Box.hpp"
#include "game/events/HandlerSupport.hpp"
#include "game/items/ItemPicture.hpp"
#include "game/main/EventStage.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

namespace {

using handler::girlJumpsTo;
using handler::girlOf;
using handler::imageOf;
using handler::latestItem;
using handler::required;
using handler::showOnlyEffect;
using step::jumpInPlace;
using step::localRotateTo;
using step::moveBy;
using step::moveTo;
using step::rotateBy;
using step::rotateTo;
using tween::Axis;

// A look of the frame camera away from the picture's centre and back.
constexpr double GLANCE_SECONDS = 0.5;
// Each flame child is lit for this long, and the next lights as it goes out, so ten children
// flicker for 1 s in total.
constexpr double FLAME_SECONDS = 0.1;
// The rest after each flash of the burst has faded in; with the 1 s fade, one flash takes 1.3 s of
// the sequence.
constexpr double BURST_GAP_SECONDS = 0.3;

// Gives the current world as the class a handler needs. The cast is checked at the start of the
// handler, so an event fired in another world throws before any step is queued; `what` completes
// the message.
template <class W>
W& worldAs(Eventer& e, const char* what) {
    auto* world = dynamic_cast<W*>(&e.girlWorld());
    if (!world) throw EventError(std::string("the current picture world is not the ") + what);
    return *world;
}

GirlWorldDay04_Bed& bedWorld(Eventer& e) { return worldAs<GirlWorldDay04_Bed>(e, "day-4 bedroom"); }
GirlWorldDay04_Box& boxWorld(Eventer& e) { return worldAs<GirlWorldDay04_Box>(e, "day-4 box"); }

// `by` is an offset from where the transform stands, not a target coordinate: -5 on Y means five
// lower.
TweenPtr axisBy(Transform& x, Axis axis, float by, double t) {
    return tween::relative(tween::moveAxis(x, axis, by, t));
}

// A relative jump with a zero offset lands where it began, so only the power and the number of
// hops show. It works in local space.
TweenPtr localJumpInPlace(Transform& x, float power, int jumps, double t) {
    return tween::relative(tween::localJump(x, {0, 0, 0}, power, jumps, t));
}

// Looks through the object's children as well, and throws instead of returning null. The reference
// does not keep the picture alive, so code that runs later must hold it in a Ref.
ItemPicture& itemPictureOf(GameObject& go) {
    ItemPicture* picture = go.getComponentInChildren<ItemPicture>(true);
    if (!picture) throw EventError(go.name() + " has no item picture");
    return *picture;
}

// Turn, hold and return take 0.5 s each, so the story waits 1.5 s. The return goes to rotation
// zero, not to the rotation before the call, so the frame camera is expected to rest at zero.
void glance(Eventer& e, const glm::vec3& to) {
    Transform& frame = e.frameCamera();
    e.seq()
        .then(rotateTo(frame, to, GLANCE_SECONDS))
        .wait(GLANCE_SECONDS)
        .then(rotateTo(frame, {0, 0, 0}, GLANCE_SECONDS))
        .resume();
}

// The story goes on after a second while the screen reddens and the flames flicker on their own.
void playerBurns(Eventer& e, GameObject& fire) {
    // This is the one sequence here that resumes the story: 0.5 s of falling and 0.5 s of waiting.
    // The two free sequences below hold nothing up.
    e.seq().then(axisBy(fire.transform(), Axis::Y, -5, 0.5)).wait(0.5).resume();

    GameObject& screen =
        required(TobelUtils::showSimpleSprite(e.stage.effectObject(), "FireScreen"), "effect FireScreen");
    // The screen's children share one sequence, so they redden in turn. Each takes 3 s: 1 s to
    // half alpha, a 1 s hold that opens with the sound, and 1 s to full.
    Steps a = e.freeSeq();
    for (GameObject* child : screen.children()) {
        child->setActive(true);
        Image& image = imageOf(*child);
        // Alpha must be zero before the fade starts, because the child is already active and would
        // otherwise show at once.
        image.setColor({1, 0, 0, 0});
        a.then(step::fadeTo(image, 0.5f, 1))
            .cb([&e] { e.playSE(AudioDefine::SE_MOVE); })
            .wait(1)
            .then(step::fadeTo(image, 1, 1));
    }

    GameObject& flames =
        required(TobelUtils::showChildObject(e.stage.effectObject(), "FireEffect"), "effect FireEffect");
    // The group itself is shown, but its flames stay hidden until sequence b lights them one at a
    // time.
    TobelUtils::hideAllChildren(&flames);
    e.playSE(AudioDefine::SE_DEAD);
    // A second free sequence lets the flames run alongside the reddening. The first flame comes at
    // 1.5 s, while the first screen image holds at half alpha; the third comes at 1.7 s.
    Steps b = e.freeSeq();
    b.wait(1.5);
    for (GameObject* child : flames.children()) {
        // The callbacks run after this function has returned, so they hold a Ref by value, not the
        // loop's pointer.
        const Ref<GameObject> flame(child);
        b.cb([flame] { setActive(flame, true); }).wait(FLAME_SECONDS).cb([flame] { setActive(flame, false); });
    }
}

void bedroom(EventTable& t) {
    t.add("girlWorld04_pictureMoveUp", [](Eventer& e) { glance(e, {-15, 0, 0}); });
    t.add("girlWorld04_pictureMoveRight", [](Eventer& e) { glance(e, {0, 20, 0}); });
    t.add("girlWorld04_pictureMoveLeft", [](Eventer& e) { glance(e, {0, -20, 0}); });
    // Stays under the bed until the player taps.
    t.add("girlWorld04_pictureUnderBed", [](Eventer& e) { e.seq().then(rotateTo(e.frameCamera(), {24, 0, 0}, 2)); });
    // The way back from girlWorld04_pictureUnderBed, which leaves the camera tilted by 24 degrees.
    // The target is absolute, so it levels the view from any tilt.
    t.add("girlWorld04_pictureUpBed", [](Eventer& e) {
        e.seq().then(rotateTo(e.frameCamera(), {0, 0, 0}, 0.5)).resume();
    });
    t.add("girlWorld04_watchLampAndDanro", [](Eventer& e) {
        Transform& camera = e.camera();
        // The two moves are offsets that cancel out, so the camera ends where it began, whatever
        // its position. The story goes on after 3.5 s.
        e.seq().then(moveBy(camera, {2, -5, 0}, 1)).wait(1).then(moveBy(camera, {-2, 5, 0}, 1)).wait(0.5).resume();
    });
    t.add("girlWorld04_lampFoundBox", [](Eventer& e) { setActive(bedWorld(e).box, true); });
    t.add("girlWorld04_bedLamp", [](Eventer& e) {
        Transform& frame = e.frameCamera();
        // The lamp of this turn; after a turn that kept its drawing, the newest lamp is this turn's.
        GameObject* drawn = e.getCurrentItem();
        Transform& lamp = (drawn ? *drawn : latestItem(e, "lamp")).transform();
        Steps s = e.seq();
        // Three swings of 3 degrees to either side take 1.8 s. With the 0.5 s return to zero
        // below, the lamp starts to tip at 2.3 s and has turned and sunk by 3.3 s.
        for (int i = 0; i < 3; ++i)
            s.then(localRotateTo(frame, {0, 3, 0}, 0.3)).then(localRotateTo(frame, {0, -3, 0}, 0.3));
        s.then(localRotateTo(frame, {0, 0, 0}, 0.5))
            .then(tween::localRotateBy(lamp, {0, 0, 90}, 1))
            .with(tween::relative(tween::localMoveAxis(lamp, Axis::Y, -0.5f, 1)))
            .resume();
    });
    t.add("girlWorld04_bedFire", [](Eventer& e) {
        // The Ref is copied out of the world now, so the callback does not need to reach the world
        // again.
        const Ref<GameObject> fire = bedWorld(e).fire;
        e.seq().cb([fire] { setActive(fire, true); }).cb([&e] { e.playSE(AudioDefine::SE_GEKITOTSU); }).resume();
    });
    t.add("girlWorld04_bedPlayerFire",
          [](Eventer& e) { playerBurns(e, required(bedWorld(e).fire.get(), "fire in the bedroom")); });
}

void box(EventTable& t) {
    t.add("girlWorld04_openBox", [](Eventer& e) { boxWorld(e).openBox(); });
    t.add("girlWorld04_dropBox", [](Eventer& e) {
        GirlWorldDay04_Box& world = boxWorld(e);
        Transform& box = required(world.box.get(), "box in the box world").transform();
        const Ref<GameObject> light = world.redPointlight;
        // The box first tips for 0.5 s and then falls for 0.5 s; the crash and the red light come
        // together at 1 s, when it has landed.
        e.seq()
            .then(rotateBy(box, {0, 0, 60}, 0.5))
            .then(axisBy(box, Axis::Y, -5, 0.5))
            .cb([&e, light] {
                e.playSE(AudioDefine::SE_GLASS_BREAK);
                setActive(light, true);
            })
            .resume();
    });
    // The broken lamp lies there until the player taps.
    t.add("girlWorld04_dropLamp", [](Eventer& e) {
        Transform& lamp = latestItem(e, "lamp_fire").transform();
        e.seq().then(rotateBy(lamp, {0, 0, 60}, 0.5)).then(axisBy(lamp, Axis::Y, -5, 0.5)).cb([&e] {
            e.playSE(AudioDefine::SE_GLASS_BREAK);
        });
    });
    t.add("girlWorld04_fireLamp", [](Eventer& e) {
        // The fire is shown a second later, so the world is held by a Ref and checked again in the
        // callback. If it has gone by then, the fire is skipped but the sound and the resume still
        // run.
        const Ref<GirlWorldDay04_Box> world(&boxWorld(e));
        e.seq()
            .wait(1)
            .cb([world] {
                if (GirlWorldDay04_Box* w = world.get()) w->showFire();
            })
            .cb([&e] { e.playSE(AudioDefine::SE_GEKITOTSU); })
            .resume();
    });
    t.add("girlWorld04_boxPlayerFire",
          [](Eventer& e) { playerBurns(e, required(boxWorld(e).fire.get(), "fire in the box world")); });
}

void thunder(EventTable& t) {
    t.add("girlWorld04_windowThunder", [](Eventer& e) {
        // The flashes recolour the drawing of this turn, so the event needs one. The picture is
        // looked up here so that a missing one throws before the sequence starts.
        GameObject& window = required(e.getCurrentItem(), "window drawn in this turn");
        const Ref<ItemPicture> picture(&itemPictureOf(window));
        Steps s = e.seq();
        s.wait(1).cb([&e] {
            girlJumpsTo(e, "ThunderKowai");
            e.playSE(AudioDefine::SE_THUNDERBREAK);
        });
        // Four colours of 0.3 s each follow the first second, so the story resumes at 2.2 s with
        // the window gray. The captured pointers are string literals and outlive the loop.
        for (const char* colour : {"white", "gray", "white", "gray"})
            s.cb([picture, colour] {
                 if (ItemPicture* p = picture.get()) p->setDirectColor(colour);
             }).wait(0.3);
        s.resume();
    });
    t.add("girlWorld04_thunderBreak", [](Eventer& e) {
        Transform& camera = e.camera();
        GameObject& strikes = showOnlyEffect(e, "ThunderEffect");
        Steps s = e.seq();
        // Each strike is on only for its own 0.2 s hop, with the camera hopping beside it, then
        // 0.1 s of dark. Four children would take 1.2 s.
        for (GameObject* child : strikes.children()) {
            const Ref<GameObject> strike(child);
            s.cb([&e, strike] {
                 setActive(strike, true);
                 e.playSE(AudioDefine::SE_THUNDER);
             })
                .then(localJumpInPlace(child->transform(), 3, 3, 0.2))
                .with(localJumpInPlace(camera, 1, 2, 0.2))
                .cb([strike] { setActive(strike, false); })
                .wait(0.1);
        }
        s.wait(0.5);
        GameObject& burst =
            required(TobelUtils::showChildObject(e.stage.effectObject(), "ThunderBurst"), "effect ThunderBurst");
        // The burst group is shown while the sequence is still being built, long before its turn,
        // so its flashes are hidden until their callbacks switch them on.
        TobelUtils::hideAllChildren(&burst);
        // The shake is started from inside a callback so that it begins with the burst. Being
        // free, it runs for 1 s beside the flashes and does not delay them.
        s.cb([&e] { e.freeSeq().then(localJumpInPlace(e.camera(), 1, 10, 1)); });
        for (GameObject* child : burst.children()) {
            Image& image = imageOf(*child);
            // Starting from alpha zero lets the flash fade in. Unlike the strikes, a flash is not
            // switched off again here.
            image.setColor({1, 1, 1, 0});
            const Ref<GameObject> flash(child);
            s.cb([&e, flash] {
                 setActive(flash, true);
                 e.playSE(AudioDefine::SE_THUNDERBREAK);
             })
                .then(step::fadeTo(image, 1, 1))
                .wait(BURST_GAP_SECONDS);
        }
        s.resume();
    });
    t.add("girlWorld04_playerNearPicture", [](Eventer& e) {
        e.seq().then(moveTo(e.camera(), {0, 0, -10}, 2)).resume();
    });
    t.add("girlWorld04_playerAtozusari", [](Eventer& e) {
        Transform& camera = e.camera();
        // The step back is measured from the camera's initial position, so repeating the event
        // does not carry the camera further away. The ten hops follow once it has arrived.
        e.seq()
            .then(moveTo(camera, GameDefine::cameraInitPosition + glm::vec3{0, -2, -2}, 0.5))
            .then(localJumpInPlace(camera, 1, 10, 0.5))
            .resume();
    });
}

void privateMoment(EventTable& t) {
    // The camera backs away for 21.3 s, blind to taps; the first tap after that goes on. Meanwhile
    // the lights flicker and go out.
    t.add("girlWorld04_private", [](Eventer& e) {
        girlOf(e).playAnime("Private");
        Transform& camera = e.camera();
        e.seq()
            .then(tween::moveAxis(camera, Axis::Z, -5, 1))
            .wait(0.3)
            .then(tween::moveAxis(camera, Axis::Z, -100, 20));
        // The light is looked up each time a step runs, because the steps spread over almost four
        // seconds; without a light the step does nothing. girlLight below works in the same way.
        auto cameraLight = [&e](float intensity) {
            if (Light* light = e.stage.cameraMainLight()) light->intensity = intensity;
        };
        auto girlLight = [&e](float intensity) {
            if (RoomObjectManager* rooms = e.stage.roomObjectManager())
                if (GameObject* go = rooms->AtrieGirlLight.get())
                    if (Light* light = go->getComponent<Light>()) light->intensity = intensity;
        };
        // The camera light goes 2, 1, 2, 1 from 3.0 to 3.3 s and out at 3.5 s. The girl's light
        // rises to 3 at 3.3 s and 5 at 3.5 s, then drops to 1 and is out at 3.9 s, long before the
        // camera stops. The callbacks copy the two helpers, which are locals of this handler.
        e.freeSeq()
            .wait(3)
            .cb([=] { cameraLight(2); })
            .wait(0.1)
            .cb([=] { cameraLight(1); })
            .wait(0.1)
            .cb([=] { cameraLight(2); })
            .wait(0.1)
            .cb([=] {
                cameraLight(1);
                girlLight(3);
            })
            .wait(0.2)
            .cb([=] {
                cameraLight(0);
                girlLight(5);
            })
            .wait(0.2)
            .cb([=] { girlLight(1); })
            .wait(0.2)
            .cb([=] { girlLight(0); });
    });
}

// These objects hand the functions above to the event table during static initialisation. A new
// group of handlers needs its own line here, since nothing else refers to it.
const EventRows bedroomRows(bedroom);
const EventRows boxRows(box);
const EventRows thunderRows(thunder);
const EventRows privateRows(privateMoment);

}  // namespace

}  // namespace corvane
