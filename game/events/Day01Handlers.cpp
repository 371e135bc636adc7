// Day 1: the camera in the atelier, the door to the guest room, the player's soul, and the
// girl's cruel answers to wrong drawings.
#include "game/audio/AudioDefine.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/events/GirlWorldDay01.hpp"
#include "game/events/HandlerSupport.hpp"
#include "game/events/ProgressSteps.hpp"
#include "game/main/EventStage.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

namespace {

using GameDefine::cameraInitPosition;
using handler::girlJumpsTo;
using handler::girlOf;
using handler::hideSoulDamage;
using handler::latestItem;
using handler::required;
using handler::restBreak;
using handler::showOnlyEffect;
using handler::showSoulDamage;
using handler::worldChild;
using step::jumpInPlace;
using step::linear;
using step::localAxisBy;
using step::localRotateTo;
using step::moveBy;
using step::moveTo;
using step::rotateBy;
using step::rotateTo;
using tween::Axis;

constexpr const char* PLACE_HAND = "PlaceHand";

// For handlers that cannot work without the day-1 objects: another picture world ends in an
// EventError here, before the handler changes anything through it.
GirlWorldDay01& day01World(Eventer& e) {
    auto* world = dynamic_cast<GirlWorldDay01*>(&e.girlWorld());
    if (!world) throw EventError("the current picture world is not the day-1 world");
    return *world;
}

// The target is an absolute coordinate on one axis; the other two are left to whatever moved them
// last.
TweenPtr cameraAxisTo(Eventer& e, Axis axis, float to, double t, Ease ease = kDefaultEase) {
    return tween::moveAxis(e.camera(), axis, to, t, ease);
}

// Builds the absolute tween and then marks it relative, so `by` is an offset: -1 from a height of
// 3 ends at 2, not at -1.
TweenPtr axisBy(Transform& x, Axis axis, float by, double t, Ease ease = kDefaultEase) {
    return tween::relative(tween::moveAxis(x, axis, by, t, ease));
}

// Five quick bobs of the camera's local height, optionally nodding down with each.
void bobFiveTimes(Steps& s, Transform& camera, bool nod) {
    // Each round goes up 0.5 and down 0.3, a net rise of 0.2, so one call takes a second and
    // leaves the camera 1.0 higher rather than back where it was.
    for (int i = 0; i < 5; ++i) {
        s.then(localAxisBy(camera, Axis::Y, 0.5f, 0.1)).then(localAxisBy(camera, Axis::Y, -0.3f, 0.1));
        // Joined to the downward half, the step added last. Five rounds tilt the camera 5 degrees
        // in total, and nothing here turns it back.
        if (nod) s.with(rotateBy(camera, {1, 0, 0}, 0.1));
    }
}

void atelier(EventTable& t) {
    t.add("startGame", [](Eventer& e) {
        // The light change is passed as a callback, so welcomeIntoTheDark decides when it happens.
        // It captures only the Eventer, as the handler's own locals may be gone by then.
        handler::welcomeIntoTheDark(e,
                                    [&e] {
                                        if (RoomObjectManager* rooms = e.stage.roomObjectManager())
                                            if (Light* light = rooms->AtriePlayerLight.get())
                                                light->gameObject().setActive(false);
                                        // Uses the pointer form instead of day01World, so a
                                        // missing world or light is passed over and does not throw
                                        // inside the callback.
                                        if (auto* world = dynamic_cast<GirlWorldDay01*>(e.stage.getGirlWorld()))
                                            if (Light* eyes = world->eyeLight.get()) eyes->setEnabled(true);
                                    },
                                    {-0.5f, 1.83f, -1.33f});
        e.fire("saveDay", {"1"});
    });
    // The room mode is set in the handler body and not as a step, so it does not wait for the
    // one-second turn.
    t.add("girlWorld01_cameraRotateGirl", [](Eventer& e) {
        e.seq().then(rotateTo(e.camera(), {0, 0, 0}, 1)).resume();
        e.stage.setRoomMode("atrie", "picture");
    });
    // Two equal strides with a pause: 0.5 up and 4 forward in all, over 1.9 seconds.
    t.add("girlWorld01_cameraNearGirl", [](Eventer& e) {
        Transform& camera = e.camera();
        e.seq().then(moveBy(camera, {0, 0.25f, 2}, 0.6)).wait(0.7).then(moveBy(camera, {0, 0.25f, 2}, 0.6)).resume();
    });
    t.add("girlWorld01_mannerBreak", [](Eventer& e) {
        Transform& camera = e.camera();
        e.seq()
            .cb([&e] { e.playSE(AudioDefine::SE_MOVE); })
            .then(moveTo(camera, cameraInitPosition + glm::vec3{0, -2, -2}, 0.5))
            .then(jumpInPlace(camera, 1, 10, 0.5))
            .cb([&e] { e.playSE(AudioDefine::SE_GEKITOTSU); })
            .resume();
    });
    t.add("girlWorld01_moveAtrieRight", [](Eventer& e) { e.seq().then(cameraAxisTo(e, Axis::X, 0, 1, linear)); });
    t.add("girlWorld01_backFromGuestRoom02", [](Eventer& e) {
        Transform& camera = e.camera();
        // Every position below is measured from the initial one, not from where the camera stands,
        // so the shake and the landing end exactly at home.x and home.y. The depth is not touched.
        const glm::vec3 home = cameraInitPosition;
        Steps s = e.seq();
        s.cb([&e] { e.playSE(AudioDefine::SE_MOVE); })
            .then(cameraAxisTo(e, Axis::Y, home.y + 2, 0.3, linear))
            .cb([&e] { girlJumpsTo(e, "Force"); })
            .then(rotateTo(camera, {0, 0, 0}, 0.5, linear));
        // Five shakes of 0.1 seconds each. The first also pulls x in from wherever the guest room
        // left it.
        for (int i = 0; i < 5; ++i)
            s.then(cameraAxisTo(e, Axis::X, home.x + 1, 0.05, linear))
                .then(cameraAxisTo(e, Axis::X, home.x, 0.05, linear));
        // The landing overshoots to one below home height and then settles on it.
        s.wait(0.1)
            .then(cameraAxisTo(e, Axis::Y, home.y - 1, 0.3, linear))
            .then(cameraAxisTo(e, Axis::Y, home.y, 0.1, linear))
            .resume();
    });
}

void guestRoomDoor(EventTable& t) {
    t.add("girlWorld01_fromAtrie", [](Eventer& e) {
        MagicDoor* door = e.roomObjectManager().DoorGuestToAtrie.get();
        // Tested before the camera or the door is moved, so a failure leaves both as they were.
        if (!door || !door->doorFront) throw EventError("the guest room's door to the atelier has no leaf");
        Transform& leaf = door->doorFront->transform();
        Transform& camera = e.camera();
        camera.setPosition(door->transform().position());
        // The closed angle has to be read before the next line swings the leaf open, because the
        // last step turns the leaf back to it.
        const glm::vec3 closed = leaf.localEulerAngles();
        leaf.setLocalEulerAngles({0, -130, 0});
        // The dip is relative but the rise after it is absolute, so the camera ends at the guest
        // room's height whatever the height of the doorway. Its x stays that of the door.
        e.seq()
            .then(cameraAxisTo(e, Axis::Z, GameDefine::cameraGuestRoom.z, 0.8, linear))
            .then(axisBy(camera, Axis::Y, -1, 0.2, linear))
            .then(cameraAxisTo(e, Axis::Y, GameDefine::cameraGuestRoom.y, 0.2, linear))
            .wait(0.3)
            .cb([&e] { e.playSE(AudioDefine::SE_DOOR_CLOSE); })
            .then(localRotateTo(leaf, closed, 0.3))
            .resume();
    });
    t.add("girlWorld01_openGuesRoomDoor", [](Eventer& e) {
        MagicDoor* door = e.roomObjectManager().DoorGuestToAtrie.get();
        if (!door || !door->doorFront) throw EventError("the guest room's door to the atelier has no leaf");
        e.seq()
            .cb([&e] { e.playSE(AudioDefine::SE_DOOR_OPEN); })
            .then(localRotateTo(door->doorFront->transform(), {0, 180, 0}, 0.5))
            .then(moveTo(e.camera(), door->transform().position(), 0.5, linear))
            .cb([&e] {
                // Saving comes before the reload, which replaces the scene these steps run in.
                // That is also why the sequence has nothing after it.
                progress::saveCurrentScenarioAlready();
                progress::reloadMainScene(e);
            });
    });
}

void soul(EventTable& t) {
    t.add("girlWorld01_soulDamage", [](Eventer& e) {
        GameObject& soul = required(e.roomObjectManager().playerSoul.get(), "player soul");
        Transform& s = soul.transform();
        Transform& camera = e.camera();
        const float x = s.localPosition().x;
        Steps steps = e.seq();
        // The scaling to 0.6 is joined to the second move only, as with() attaches to the step
        // added just before it.
        steps.then(tween::moveAxis(s, Axis::X, x + 0.3f, 0.3))
            .then(tween::moveAxis(s, Axis::X, x, 0.3))
            .with(step::scaleTo(s, 0.6f, 0.3))
            .cb([soulRef = Ref<GameObject>(&soul)] {
                // This runs some time after the handler has returned, so the soul is held through
                // a Ref and looked up again; if it or its light is gone, the step does nothing.
                if (GameObject* g = soulRef.get())
                    if (Light* light = g->getComponent<Light>()) light->intensity = 1;
            })
            .wait(0.5)
            .then(cameraAxisTo(e, Axis::Y, cameraInitPosition.y - 1, 0.2));
        // Adds its steps to the sequence under construction, so the place of this call sets when
        // they play: after the camera drops by one and before the jump.
        showSoulDamage(e, steps);
        steps.then(jumpInPlace(camera, 1, 10, 1)).resume();
    });
    t.add("girlWorld01_soulDamageEnd", [](Eventer& e) {
        Steps steps = e.seq();
        hideSoulDamage(e, steps);
        // Raises the camera back to the height that girlWorld01_soulDamage lowered it from, by an
        // absolute target.
        steps.then(cameraAxisTo(e, Axis::Y, cameraInitPosition.y, 0.5)).resume();
    });
    t.add("girlWorld01_showSoulBlue", [](Eventer& e) { e.roomObjectManager().showSoulColor({0, 0, 1, 1}); });
    t.add("girlWorld01_showSoulYellow", [](Eventer& e) {
        // Colour parts run from 0 to 1. The divisors are ints but the dividends are floats, giving
        // about 0.92 for green; with 235 as an int the result would be 0.
        e.roomObjectManager().showSoulColor({1, 235.0f / 255, 4.0f / 255, 1});
    });
    t.add("girlWorld01_showSoulRed", [](Eventer& e) { e.roomObjectManager().showSoulColor({1, 0, 0, 1}); });
}

void apple(EventTable& t) {
    t.add("girlWorld01_appleCatch", [](Eventer& e) {
        GameObject& item = latestItem(e, "apple");
        // The hand's position is read once, now; the apple flies to that point and does not follow
        // a hand that moves meanwhile.
        e.freeSeq().then(moveTo(item.transform(), worldChild(e, PLACE_HAND).transform().position(), 0.3));
    });
    t.add("girlWorld01_restBreak", [](Eventer& e) {
        Steps s = e.freeSeq();
        restBreak(e, s);
    });
    t.add("girlWorld01_appleRolling", [](Eventer& e) {
        Transform& item = required(e.getCurrentItem(), "item drawn in this turn").transform();
        // Each step is an offset, so the item ends 1 to the side and 11 below its start after one
        // full turn.
        e.seq()
            .allRelative()
            .then(moveBy(item, {-1, -1, 0}, 0.5))
            .with(rotateBy(item, {0, 0, 360}, 0.5))
            .then(moveBy(item, {0, -10, 0}, 0.5))
            .resume();
    });
    t.add("girlWorld01_playerRolling", [](Eventer& e) {
        e.playSE(AudioDefine::SE_MOVE);
        Transform& camera = e.camera();
        e.seq()
            .allRelative()
            .then(rotateBy(camera, {0, 0, 45}, 0.3))
            .wait(0.3)
            .cb([&e] {
                Transform& cam = e.camera();
                // The spin gets a sequence of its own so that the outer one does not wait for it.
                // It makes ten full turns (3600 degrees) in 5 seconds, while the outer sequence
                // resumes after 1, so the camera is still spinning when the story goes on.
                e.freeSeq()
                    .allRelative()
                    .cb([&e] { e.playSE(AudioDefine::SE_DEAD); })
                    .then(rotateBy(cam, {0, 0, -3600}, 5));
            })
            .wait(1)
            .resume();
    });
    t.add("girlWorld01_zoomAppleCut", [](Eventer& e) {
        e.seq().then(moveTo(e.camera(), {1.3f, -1, -5}, 0.5)).resume();
    });
    t.add("girlWorld01_appleCut", [](Eventer& e) {
        GirlWorldDay01& world = day01World(e);
        girlOf(e).playAnime("Wait");
        // Takes back the sideways shift that girlWorld01_knifeHandMode gave the frame camera.
        e.frameCamera().setPosition(GameDefine::frameCameraInitPosition);
        setActive(world.apple_girl, true);
        // The item may not exist, so apple and knife are each tested and a missing one is simply
        // skipped.
        if (GameObject* a = e.getLatestItem("apple")) a->setActive(false);
        if (GameObject* k = e.getLatestItem("knife")) k->setActive(false);
        // This changes the item entity's palette, not the scene object that was just hidden.
        if (ItemEntity* appleItem = GameManager::getItemEntity("apple")) appleItem->changeMainPallete02();
        // Reverses the hit areas set by girlWorld01_knifeHandMode, except HitDesk, which that
        // handler switches off and this one leaves alone.
        setActive(world.HitknifeHand, false);
        setActive(world.HitknifeHandFar, false);
        setActive(world.HitGirlHand, true);
    });
}

void cruelty(EventTable& t) {
    t.add("girlWorld01_kawamuki", [](Eventer& e) {
        // Shown first, so that a missing sprite throws before any sound or camera step has
        // started.
        if (!TobelUtils::showSimpleSprite(e.stage.effectObject(), "Kawamuki"))
            throw EventError("the effect group has no Kawamuki");
        e.playSE(AudioDefine::SE_KAWAMUKI);
        e.seq().then(jumpInPlace(e.camera(), 1, 3, 0.5)).wait(1).resume();
    });
    t.add("girlWorld01_eyeDrop", [](Eventer& e) {
        GameObject& eyes = showOnlyEffect(e, "EyeDrop");
        Transform& camera = e.camera();
        // Makes one callback per side. The inner lambda copies the Ref and the side because it
        // runs after this handler and showEye itself are gone; the side may be a bare pointer as
        // both callers pass string literals.
        auto showEye = [&e, eyesRef = Ref<GameObject>(&eyes)](const char* side) {
            return [&e, eyesRef, side] {
                e.playSE(AudioDefine::SE_CAKE_ATTACK);
                if (GameObject* g = eyesRef.get())
                    if (GameObject* eye = g->findChild(side)) eye->setActive(true);
            };
        };
        e.seq()
            .cb(showEye("right"))
            .then(jumpInPlace(camera, 1, 5, 0.5))
            .cb(showEye("left"))
            .then(jumpInPlace(camera, 1, 5, 0.5))
            .resume();
    });
    t.add("girlWorld01_KnifeHead", [](Eventer& e) {
        e.playSE(AudioDefine::SE_KNIFE);
        Transform& camera = e.camera();
        // The two turns have absolute targets, so the camera ends at -90 degrees, not -110. The
        // move joined to the second turn is relative and drops the camera 4 below where it stands.
        e.seq()
            .then(localRotateTo(camera, {0, 0, -20}, 0.5))
            .wait(1)
            .then(localRotateTo(camera, {0, 0, -90}, 0.5))
            .with(tween::relative(tween::localMove(camera, {-1, -4, 0}, 0.5)))
            .then(jumpInPlace(camera, 1, 3, 0.5))
            .resume();
    });
    t.add("girlWorld01_longNeck", [](Eventer& e) {
        e.playSE(AudioDefine::SE_MOVE);
        Transform& camera = e.camera();
        // Three sets of bobs add up: the camera ends 3 higher and, as only the last two sets nod,
        // 10 degrees lower in gaze. With the pauses this takes 4 seconds.
        Steps s = e.seq();
        bobFiveTimes(s, camera, false);
        s.wait(0.5);
        bobFiveTimes(s, camera, true);
        s.wait(0.5);
        bobFiveTimes(s, camera, true);
        s.resume();
    });
}

void knife(EventTable& t) {
    t.add("girlWorld01_knifeHandMode", [](Eventer& e) {
        GirlWorldDay01& world = day01World(e);
        e.freeSeq().cb([&e] { girlJumpsTo(e, "KnifeHand"); }).with(moveBy(e.frameCamera(), {-1.5f, 0, 0}, 1));
        // The hit areas switch at once, without waiting for the girl's jump or the one-second
        // shift of the frame camera.
        setActive(world.HitknifeHand, true);
        setActive(world.HitknifeHandFar, true);
        setActive(world.HitDesk, false);
        setActive(world.HitGirlHand, false);
    });
    t.add("girlWorld01_knifeAttack", [](Eventer& e) {
        GameObject& item = latestItem(e, "knife");
        // A free sequence beside the main one: the knife reaches the hand in 0.3 seconds, while
        // the camera steps below first wait 3.
        e.freeSeq().then(moveTo(item.transform(), worldChild(e, PLACE_HAND).transform().position(), 0.3));
        Transform& camera = e.camera();
        Steps s = e.seq();
        s.allRelative().wait(3).then(moveBy(camera, GameDefine::cameraPositionReaction, 1));
        // Five shakes to one side and back cancel out, so the turn that follows starts from the
        // original heading.
        for (int i = 0; i < 5; ++i) s.then(rotateBy(camera, {0, 5, 0}, 0.1)).then(rotateBy(camera, {0, -5, 0}, 0.1));
        s.wait(1)
            .then(rotateBy(camera, {0, -30, 0}, 0.7))
            .then(moveBy(camera, {-5, 0, 0}, 0.5))
            .cb([&e] { e.playSE(AudioDefine::SE_KNIFE); })
            .then(jumpInPlace(camera, 1, 5, 0.5))
            .resume();
    });
    t.add("girlWorld01_knifeMijin", [](Eventer& e) {
        GameObject& item = latestItem(e, "knife");
        e.freeSeq().then(moveTo(item.transform(), worldChild(e, PLACE_HAND).transform().position(), 0.3));
        GameObject& slices = showOnlyEffect(e, "Mijin");
        Transform& camera = e.camera();
        Steps s = e.seq();
        s.wait(2.5).cb([&e] { e.msgPanel().vanish(true); });
        // The loop runs while the sequence is being built, so the slices are those present now.
        // Each takes 0.2 seconds, so ten slices play for 2 seconds after the 2.5-second wait; with
        // none, the sequence goes straight to resume.
        for (GameObject* child : slices.children()) {
            // Each step keeps its own Ref by value, since the loop variable is gone when the step
            // runs.
            s.cb([&e, slice = Ref<GameObject>(child)] {
                 if (GameObject* g = slice.get()) g->setActive(true);
                 e.playSE(AudioDefine::SE_KNIFE);
             })
                .then(axisBy(camera, Axis::X, 1, 0.05))
                .then(axisBy(camera, Axis::X, -1, 0.05))
                .wait(0.1);
        }
        s.resume();
    });
    t.add("girlWorld01_closeDoor", [](Eventer& e) {
        GirlWorldDay01& world = day01World(e);
        GameObject& door = required(world.door.get(), "door in the day-1 world");
        // The door turns by 90 degrees from its present angle, so a second call would turn it a
        // further 90. The sound follows the turn, when the leaf has arrived.
        e.seq()
            .allRelative()
            .then(rotateBy(door.transform(), {0, 90, 0}, 1))
            .with(axisBy(e.frameCamera(), Axis::Z, -4, 1))
            .cb([&e] { e.playSE(AudioDefine::SE_DOOR_CLOSE); })
            .resume();
    });
}

// One object per group, as the groups cannot be reached from outside this file; a handler added to
// an existing group needs no change here.
const EventRows atelierRows(atelier);
const EventRows doorRows(guestRoomDoor);
const EventRows soulRows(soul);
const EventRows appleRows(apple);
const EventRows crueltyRows(cruelty);
const EventRows knifeRows(knife);

}  // namespace

}  // namespace corvane
