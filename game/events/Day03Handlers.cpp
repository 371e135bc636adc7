// Day 3: the guest-room door, the bird, the cat and the birdcage drawn into the picture, what the
// animals do to each other and to the girl, and the deaths of the cage.
#include "engine/ui/Image.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/events/GirlWorldDay03.hpp"
#include "game/events/HandlerSupport.hpp"
#include "game/items/ItemPicture.hpp"
#include "game/main/EffectManager.hpp"
#include "game/main/EventStage.hpp"
#include "game/main/Picture.hpp"

namespace corvane {

namespace {

using GameDefine::cameraPositionReaction;
using handler::drawingColour;
using handler::girlJumpsTo;
using handler::girlOf;
using handler::imageOf;
using handler::latestItem;
using handler::required;
using handler::showOnlyEffect;
using step::jumpInPlace;
using step::linear;
using step::localAxisBy;
using step::localRotateTo;
using step::moveBy;
using step::moveTo;
using step::rotateBy;
using step::rotateTo;
using tween::Axis;

// The cage bars and the falling cages start a screen's height away.
constexpr float SCREEN_HEIGHT = 1136;
// The hands of the strangling come in from half a screen's width.
constexpr float HALF_SCREEN_WIDTH = 512;

// Events are fired by name, so one of day 3 could be asked for while another world is loaded. The
// null from the cast turns that into an EventError.
GirlWorldDay03& day03World(Eventer& e) {
    auto* world = dynamic_cast<GirlWorldDay03*>(&e.girlWorld());
    if (!world) throw EventError("the current picture world is not the day-3 world");
    return *world;
}

// The item of this turn, whatever it is. Handlers that need a particular animal ask latestItem for
// it by name instead.
GameObject& currentItem(Eventer& e) { return required(e.getCurrentItem(), "item drawn in this turn"); }

// From a callback step, where the drawing may be gone with its world.
void setItemType(const Ref<GameObject>& item, const std::string& type) {
    // An item that has gone, or one without an ItemPicture, is left alone without an error.
    if (GameObject* g = item.get())
        if (auto* picture = g->getComponentInChildren<ItemPicture>(true)) picture->setType(type);
}
// Changes the sprite, not the type. The handlers here use it for the short "Fly" pose and set
// "Default" again when the flight ends.
void setItemSprite(const Ref<GameObject>& item, const std::string& sprite) {
    if (GameObject* g = item.get())
        if (auto* picture = g->getComponentInChildren<ItemPicture>(true)) picture->setSpriteDirect(sprite);
}
// The animal turns round.
void flipX(const Ref<GameObject>& item) {
    // Only the sign of the X scale changes, so the size is kept: 0.8 becomes -0.8, and a second
    // call brings back 0.8.
    if (GameObject* g = item.get()) {
        glm::vec3 s = g->transform().localScale();
        s.x = -s.x;
        g->transform().setLocalScale(s);
    }
}

// The vector is an offset from the present local position, not a target: {5, 0, 0} lands five
// units along local X. The given number of hops shares the time t.
TweenPtr localJumpBy(Transform& x, const glm::vec3& by, float power, int jumps, double t) {
    return tween::relative(tween::localJump(x, by, power, jumps, t));
}
// With a zero offset the hops end where they began, so the event can be repeated without drift.
TweenPtr localJumpInPlace(Transform& x, float power, int jumps, double t) {
    return localJumpBy(x, {0, 0, 0}, power, jumps, t);
}
// The world-space counterpart of localJumpBy: the offset follows the world axes even if the parent
// is turned or scaled.
TweenPtr jumpBy(Transform& x, const glm::vec3& by, float power, int jumps, double t) {
    return tween::relative(tween::jump(x, by, power, jumps, t));
}
TweenPtr localYBy(Transform& x, float by, double t) { return localAxisBy(x, Axis::Y, by, t); }
// Moves the frame camera, not the one from e.camera(). The value is a target on one axis, so the
// other two keep their values between steps.
TweenPtr frameAxisTo(Eventer& e, Axis axis, float to, double t) {
    return tween::moveAxis(e.frameCamera(), axis, to, t);
}

// Lets callers use doorFront without a check of their own. The text in `what` goes only into the
// error message.
MagicDoor& doorWithLeaf(MagicDoor* door, const char* what) {
    if (!door || !door->doorFront) throw EventError(std::string("the door ") + what + " has no leaf");
    return *door;
}

void guestRoomDoor(EventTable& t) {
    // Handled by the day-1 event of that name; nothing else happens here.
    t.add("girlWorld03_forcePicture", [](Eventer& e) { e.fire("girlWorld01_backFromGuestRoom02", {}); });
    // Ajar: the story goes on with the player's tap.
    t.add("girlWorld03_openGuesRoomDoorHalf", [](Eventer& e) {
        MagicDoor& door = doorWithLeaf(e.roomObjectManager().DoorGuestToAtrie.get(), "from the guest room");
        e.seq()
            .cb([&e] { e.playSE(AudioDefine::SE_DOOR_OPEN); })
            .then(localRotateTo(door.doorFront->transform(), {0, 30, 0}, 0.5));
    });
    t.add("girlWorld03_backFromGuestRoom", [](Eventer& e) {
        // The door is checked before the room mode changes, so a missing leaf stops the event with
        // the rooms untouched. The door is closed last, once the atelier is the current mode.
        MagicDoor& door = doorWithLeaf(e.roomObjectManager().DoorAtrieToGuest.get(), "from the atelier");
        e.stage.setRoomMode("atrie", "guest");
        e.stage.setCameraCurrentRoomIndex("");
        e.closeDoor(door);
    });
}

void animals(EventTable& t) {
    t.add("girlWorld03_animalEscape", [](Eventer& e) {
        e.freeSeq().then(localJumpBy(currentItem(e).transform(), {5, 0, 0}, 1, 1, 0.5));
    });
    // Two event names share one movement. It mirrors girlWorld03_animalEscape: five units the
    // other way along local X.
    for (const char* id : {"girlWorld03_catEscapeGround", "girlWorld03_catEscapeSky"})
        t.add(id, [](Eventer& e) { e.freeSeq().then(localJumpBy(currentItem(e).transform(), {-5, 0, 0}, 1, 1, 0.5)); });
    t.add("girlWorld03_girlCatchAnimal", [](Eventer& e) {
        Transform& girl = girlOf(e).transform();
        Transform& item = currentItem(e).transform();
        // Her starting place has to be saved first, as she has left it by the time the second move
        // begins. The animal's position is also read now, so she goes to where it stands at this
        // moment. On the way back it travels with her and ends 0.5 to the left of her starting
        // place.
        const glm::vec3 from = girl.position();
        e.freeSeq()
            .then(moveTo(girl, item.position(), 0.3))
            .then(moveTo(girl, from, 0.3))
            .with(moveTo(item, from + glm::vec3{-0.5f, 0, 0}, 0.3));
    });
    t.add("girlWorld03_animalToHand", [](Eventer& e) {
        GameObject& hand = required(day03World(e).girlHandPoint.get(), "girlHandPoint in the day-3 world");
        // The hand's position is read once and the item is not attached to it, so this move does
        // not follow a hand that moves later.
        e.freeSeq().then(moveTo(currentItem(e).transform(), hand.transform().position(), 0.3));
    });
    // Ten hops in one second, so a hop takes 0.1 s, like a flutter.
    t.add("girlWorld03_birdFly",
          [](Eventer& e) { e.freeSeq().then(localJumpInPlace(currentItem(e).transform(), 1, 10, 1)); });
    // {10, 0, 0} is a world position, not a distance: Y and Z go to zero as well.
    t.add("girlWorld03_girlAway", [](Eventer& e) { e.freeSeq().then(moveTo(girlOf(e).transform(), {10, 0, 0}, 0.3)); });
    t.add("girlWorld03_animalWillEscape", [](Eventer& e) {
        Transform& item = currentItem(e).transform();
        // Two bursts of one second with half a second of rest between them, so the story resumes
        // after 2.5 s.
        e.seq().then(localJumpInPlace(item, 0.5f, 10, 1)).wait(0.5).then(localJumpInPlace(item, 0.5f, 10, 1)).resume();
    });
    t.add("girlWorld03_catAttackBird", [](Eventer& e) {
        Transform& cat = latestItem(e, "animal_cat").transform();
        Transform& bird = latestItem(e, "animal_bird").transform();
        // The cat hops first and the bird answers after it; joined with `with`, they would jump
        // together.
        e.seq().then(localJumpInPlace(cat, 1, 2, 0.5)).then(localJumpInPlace(bird, 1, 2, 0.3)).resume();
    });
    t.add("girlWorld03_catBindBird", [](Eventer& e) {
        Transform& cat = latestItem(e, "animal_cat").transform();
        Transform& bird = latestItem(e, "animal_bird").transform();
        // The landing point is the bird's position at the moment the chain is built, so the bird
        // has to be at rest during the jump.
        e.seq().then(tween::jump(cat, bird.position(), 1, 1, 0.5)).resume();
    });
    t.add("girlWorld03_catEatBird", [](Eventer& e) {
        Transform& cat = latestItem(e, "animal_cat").transform();
        Transform& bird = latestItem(e, "animal_bird").transform();
        // Both get the same offset, height and time, so the distance between them stays the same
        // and the cat seems to carry the bird away.
        e.seq().then(jumpBy(cat, {-5, 0, 0}, 0.1f, 1, 0.5)).with(jumpBy(bird, {-5, 0, 0}, 0.1f, 1, 0.5)).resume();
    });
    t.add("girlWorld03_catReturn", [](Eventer& e) {
        // Undoes the cat's -5 from girlWorld03_catEatBird. The bird is not brought back.
        e.seq().then(jumpBy(latestItem(e, "animal_cat").transform(), {5, 0, 0}, 0.1f, 1, 0.5)).resume();
    });
    t.add("girlWorld03_birdReverse", [](Eventer& e) {
        GameObject& bird = latestItem(e, "animal_bird");
        // The callback holds a Ref because it runs 1.5 s later, when the bird may be gone.
        e.seq()
            .then(localJumpInPlace(bird.transform(), 1, 2, 1))
            .wait(0.5)
            .cb([ref = Ref<GameObject>(&bird)] { flipX(ref); })
            .resume();
    });
    t.add("girlWorld03_birdReverseAndFly", [](Eventer& e) {
        GameObject& bird = latestItem(e, "animal_bird");
        GameObject& sky = required(day03World(e).hitSky.get(), "hitSky in the day-3 world");
        // One Ref serves the three callbacks, each of which copies it.
        const Ref<GameObject> ref(&bird);
        // The bird turns round and takes the "Fly" sprite in the same instant, holds it through
        // the pause and the flight, and gets "Default" back on arrival, 2.5 s after the start.
        e.seq()
            .then(localJumpInPlace(bird.transform(), 1, 2, 1))
            .wait(0.5)
            .cb([ref] { flipX(ref); })
            .cb([ref] { setItemSprite(ref, "Fly"); })
            .wait(0.5)
            .then(moveTo(bird.transform(), sky.transform().position(), 0.5))
            .cb([ref] { setItemSprite(ref, "Default"); })
            .resume();
    });
    t.add("girlWorld03_fitCatPosition", [](Eventer& e) {
        GirlWorldDay03& world = day03World(e);
        CurrentDrawInfo& info = e.stage.getCurrentDrawInfo();
        // The world must know a cat position for the object that was hit. If it has none, the
        // event stops before the item is moved or the hit object is switched off.
        GameObject& place = required(world.getHitPosition(info.hitObject.get()), "cat position for the drawn place");
        currentItem(e).transform().setPosition(place.transform().position());
        setActive(info.hitObject, false);
    });
    t.add("girlWorld03_noHitGirlHand", [](Eventer& e) {
        GirlWorldDay03& world = day03World(e);
        // The two ground areas are exchanged, so after this hitGroundAttack is on and hitGround is
        // off.
        setActive(world.hitGirlHand, false);
        setActive(world.hitGroundAttack, true);
        setActive(world.hitGround, false);
        // Without a cat entity the palette change is skipped and the rest still runs.
        if (ItemEntity* cat = GameManager::getItemEntity("animal_cat")) cat->changeMainPallete02();
        // The bird's colour comes from the saved item, not from the drawing of this turn.
        world.setFadeColorBird(GameManager::colorConverter(PrefUtils::loadItemSaveColor("animal_bird")));
    });
}

void cage(EventTable& t) {
    t.add("girlWorld03_birdToCage", [](Eventer& e) {
        GameObject& bird = latestItem(e, "animal_bird");
        Transform& cat = latestItem(e, "animal_cat").transform();
        // Copied as a value, so the flight goes to the place the cage has now.
        const glm::vec3 cagePosition = latestItem(e, "birdcage").transform().position();
        const Ref<GameObject> ref(&bird);
        // The bird rises 0.5, turns, and flies to the cage in the same half second in which the
        // cat leaps 5 high beneath it. The cat then falls over by 90 degrees, and the story
        // resumes after 2 s.
        e.seq()
            .then(localYBy(bird.transform(), 0.5f, 0.5))
            .cb([ref] {
                flipX(ref);
                setItemSprite(ref, "Fly");
            })
            .wait(0.5)
            .then(moveTo(bird.transform(), cagePosition, 0.5))
            .with(localJumpInPlace(cat, 5, 1, 0.5))
            .cb([ref] { setItemSprite(ref, "Default"); })
            .then(rotateBy(cat, {0, 0, 90}, 0.5))
            .resume();
    });
    t.add("girlWorld03_birdToCage01", [](Eventer& e) {
        GirlWorldDay03& world = day03World(e);
        world.setFadeColorCat(drawingColour(e));
        // The drawn animals are hidden because the world's own fade pictures take their place.
        // getLatestItem may give null, so an animal that was not drawn is passed over.
        for (const char* animal : {"animal_cat", "animal_bird"})
            if (GameObject* drawn = e.getLatestItem(animal)) drawn->setActive(false);
        // The second fade comes a second later, when the world may have been replaced; the Ref
        // then gives null and the step does nothing.
        const Ref<GirlWorldDay03> ref(&world);
        e.seq()
            .cb([ref] {
                if (GirlWorldDay03* w = ref.get()) w->fadeAnimeAnimals("", "01");
            })
            .wait(1)
            .cb([ref] {
                if (GirlWorldDay03* w = ref.get()) w->fadeAnimeAnimals("01", "02");
            })
            .resume();
    });
    t.add("girlWorld03_birdToCage02", [](Eventer& e) {
        // Carries on from picture "02", where girlWorld03_birdToCage01 stops, so the two events
        // belong in that order.
        GirlWorldDay03& world = day03World(e);
        world.setFadeColorCat(drawingColour(e));
        const Ref<GirlWorldDay03> ref(&world);
        // Builds one callback per fade. The names are captured as bare pointers and read after
        // this handler has returned, so they must be string literals or live just as long.
        auto fade = [ref](const char* before, const char* after) {
            return [ref, before, after] {
                if (GirlWorldDay03* w = ref.get()) w->fadeAnimeAnimals(before, after);
            };
        };
        // Each fade names the picture to leave and the one to show, so every step must start with
        // the name the previous one ended on.
        e.seq().cb(fade("02", "03")).wait(1).cb(fade("03", "04")).wait(1).cb(fade("04", "05")).resume();
    });
    // The bars slide in alternately from above and below, then stretch while they go black.
    t.add("girlWorld03_birdcage", [](Eventer& e) {
        GameObject& bars = showOnlyEffect(e, "Birdcage");
        const Color colour = drawingColour(e);
        Steps s = e.seq();
        int i = 0;
        for (GameObject* bar : bars.children()) {
            // Even bars start above and odd ones below. The bar is shifted by `from` and slides by
            // -from, so it returns to its place in the scene: a bar at Y 20 starts at 1156 and
            // comes back to 20.
            const float from = i++ % 2 == 0 ? SCREEN_HEIGHT : -SCREEN_HEIGHT;
            imageOf(*bar).setColor(colour);
            // The black overlay starts transparent. Its presence is required here for each bar,
            // and the second loop relies on that.
            imageOf(required(bar->findChild("ImageBlack"), "ImageBlack on a cage bar")).setColor({0, 0, 0, 0});
            bar->setActive(true);
            Transform& x = bar->transform();
            // The shift is made while the chain is being built, so all the bars are already out of
            // place when the first begins to slide.
            x.setLocalPosition(x.localPosition() + glm::vec3{0, from, 0});
            s.then(localYBy(x, -from, 0.2)).cb([&e] { e.playSE(AudioDefine::SE_BIRDCAGE); }).wait(0.1);
        }
        s.wait(0.5).wait(0.1).cb([&e] { e.playSE(AudioDefine::SE_DEAD); });
        bool first = true;
        for (GameObject* bar : bars.children()) {
            Transform& x = bar->transform();
            // Only the width changes: X goes to 4, while Y and Z are passed on as they are.
            const glm::vec3 scale = x.localScale();
            TweenPtr stretch = step::scaleTo(x, {4, scale.y, scale.z}, 1);
            // The first stretch opens a new step and the others join it, so all the bars widen and
            // blacken in the same second. With `then` for each bar they would do so in turn.
            if (first)
                s.then(std::move(stretch));
            else
                s.with(std::move(stretch));
            first = false;
            s.with(step::fadeTo(imageOf(*bar->findChild("ImageBlack")), 1, 1));
        }
        s.resume();
    });
    t.add("girlWorld03_birdColorMiss", [](Eventer& e) {
        Transform& bird = latestItem(e, "animal_bird").transform();
        Transform& cageItem = latestItem(e, "birdcage").transform();
        GameObject& hands = showOnlyEffect(e, "Hand");
        Steps s = e.seq();
        // Bird and cage sink by 10 together, and the girl changes her pose only when they are
        // down.
        s.allRelative().then(moveBy(bird, {0, -10, 0}, 1)).with(moveBy(cageItem, {0, -10, 0}, 1)).cb([&e] {
            girlJumpsTo(e, "Kubishime");
        });
        int i = 0;
        for (GameObject* hand : hands.children()) {
            // The second hand gets -512 and the others 512. A hand starts at -v from its place and
            // moves by v: the first comes from the left, the second from the right, and both end
            // where the scene put them.
            const float v = i++ == 1 ? -HALF_SCREEN_WIDTH : HALF_SCREEN_WIDTH;
            hand->setActive(true);
            Transform& x = hand->transform();
            x.setLocalPosition(x.localPosition() + glm::vec3{-v, 0, 0});
            s.then(localAxisBy(x, Axis::X, v, 0.5)).wait(0.1);
        }
        // The shake is a chain of its own, started from this callback, and the resume step belongs
        // to the outer chain. The story therefore goes on without waiting for the shake, which
        // lasts 0.5 + 10 × 0.2 = 2.5 s. Its steps of 1 and -1 cancel out, so the camera ends where
        // it was.
        s.cb([&e] {
             Transform& camera = e.camera();
             Steps shake = e.freeSeq();
             shake.wait(0.5).cb([&e] { e.playSE(AudioDefine::SE_DEAD); });
             for (int k = 0; k < 10; ++k)
                 shake.then(localAxisBy(camera, Axis::X, 1, 0.1)).then(localAxisBy(camera, Axis::X, -1, 0.1));
         }).resume();
    });
    t.add("girlWorld03_deadBirdcage", [](Eventer& e) {
        showOnlyEffect(e, "Birdcages");
        EffectManager* fx = handler::effectManager(e);
        if (!fx) throw EventError("the effect layer has no effect manager");
        const Color colour = drawingColour(e);
        Steps s = e.seq();
        for (const Ref<Image>& cage : fx->birdcages) {
            Image* image = cage.get();
            // Empty entries in the list are passed over and cost no time in the chain.
            if (!image) continue;
            image->gameObject().setActive(true);
            Transform& x = image->gameObject().transform();
            x.setLocalPosition(x.localPosition() + glm::vec3{0, SCREEN_HEIGHT, 0});
            image->setColor(colour);
            // The target is local Y 0, not the old position as with the cage bars, so all the
            // cages land at the same local height. They fall one after another, each with its own
            // crash.
            s.then(tween::localMoveAxis(x, Axis::Y, 0, 0.3)).cb([&e] { e.playSE(AudioDefine::SE_GLASS_BREAK); });
        }
        s.resume();
    });
}

void attacks(EventTable& t) {
    // The animal turns on her; the frame of the picture shudders with the blow.
    auto attackGirl = [](Eventer& e, GameObject& effect) {
        GameObject& item = currentItem(e);
        const Ref<GameObject> ref(&item);
        // The animal takes its attack pose, leans 45 degrees in 0.2 s, and the effect and its
        // sound come at the end of that swing. The effect is passed in, so cat and bird can share
        // this code.
        e.seq()
            .cb([ref] { setItemType(ref, "Attack"); })
            .then(rotateBy(item.transform(), {0, 0, 45}, 0.2, linear))
            .cb([&e, fx = Ref<GameObject>(&effect)] {
                setActive(fx, true);
                e.playSE(AudioDefine::SE_CAKE_ATTACK);
            })
            .resume();
        GameObject* picture = e.stage.picture();
        // A missing picture, a missing Picture component and a missing frame all lead to the one
        // check below.
        Picture* easel = picture ? picture->getComponentInChildren<Picture>(true) : nullptr;
        SpriteRenderer* frame = easel ? easel->frame.get() : nullptr;
        if (!frame) throw EventError("the picture has no frame");
        // Runs beside the attack: ten small hops over one second, ending at the frame's local
        // origin. The story resumes after the 0.2 s swing and does not wait for it.
        e.freeSeq().then(tween::localJump(frame->gameObject().transform(), {0, 0, 0}, 0.1f, 10, 1));
    };
    // The shared attack is captured by value, as the local variable is gone once this function has
    // returned and the handler runs later.
    t.add("girlWorld03_catAttackGirl", [attackGirl](Eventer& e) {
        attackGirl(e, required(day03World(e).effectHikkaki.get(), "effectHikkaki in the day-3 world"));
    });
    t.add("girlWorld03_birdAttackGirl", [attackGirl](Eventer& e) {
        attackGirl(e, required(day03World(e).effectBird.get(), "effectBird in the day-3 world"));
    });
    t.add("girlWorld03_cateat", [](Eventer& e) {
        GameObject& bites = showOnlyEffect(e, "CatEat");
        Transform& camera = e.camera();
        Steps s = e.freeSeq();
        s.allRelative();
        // Two hops of 0.1 s come before each bite, so ten bites would take 2 s. The bites appear
        // in child order.
        for (GameObject* bite : bites.children())
            s.then(localJumpInPlace(camera, 1, 1, 0.1))
                .then(localJumpInPlace(camera, 1, 1, 0.1))
                .cb([&e, ref = Ref<GameObject>(bite)] {
                    e.playSE(AudioDefine::SE_CAT_ATTACK);
                    setActive(ref, true);
                });
    });
}

void cameras(EventTable& t) {
    t.add("girlWorld03_cameraZoomBird", [](Eventer& e) {
        e.seq().then(moveTo(e.camera(), {-0.3f, 0.6f, -9}, 0.5)).resume();
    });
    // She holds the animal close and glares; the story goes on with the player's tap.
    t.add("girlWorld03_cameraFocusDaccoAnimal", [](Eventer& e) {
        // The look changes at once, before the camera starts to move.
        setItemType(Ref<GameObject>(&currentItem(e)), "Angry");
        e.seq().then(moveTo(e.camera(), {0.5f, 0, -6.6f}, 0.5));
    });
    t.add("girlWorld03_cameraEscapePlayer", [](Eventer& e) {
        Transform& camera = e.camera();
        // A fixed centre for the swaying: each move aims at a point 0.3 to one side of it, so the
        // ten moves cannot drift.
        const glm::vec3 at = cameraPositionReaction;
        Steps s = e.seq();
        s.then(moveTo(camera, at, 0.5));
        for (int i = 0; i < 5; ++i)
            s.then(moveTo(camera, at + glm::vec3{-0.3f, 0, 0}, 0.1))
                .then(moveTo(camera, at + glm::vec3{0.3f, 0, 0}, 0.1));
        // The girl takes her attack pose while the camera is turned away and 5 units to the left,
        // so she has changed when it swings back. The turn overshoots to 10 degrees before
        // settling at 0. The moves of -5 and 5 cancel out, which leaves the camera at the last
        // sway point, 0.3 right of the centre.
        s.then(rotateTo(camera, {0, -30, 0}, 0.7))
            .then(moveBy(camera, {-5, 0, 0}, 0.5))
            .cb([&e] {
                e.playSE(AudioDefine::SE_MOVE);
                girlJumpsTo(e, "Attack");
            })
            .then(rotateTo(camera, {0, 10, 0}, 0.2))
            .with(moveBy(camera, {5, 0, 0}, 0.2))
            .then(rotateTo(camera, {0, 0, 0}, 0.1))
            .resume();
    });
    t.add("girlWorld03_panCameraBlackSpace", [](Eventer& e) {
        // Sideways first and then closer, one axis at a time.
        e.seq().then(frameAxisTo(e, Axis::X, 5, 0.5)).then(frameAxisTo(e, Axis::Z, -4.5f, 0.5)).resume();
    });
    t.add("girlWorld03_panCameraGirlSpace", [](Eventer& e) {
        // The way back in reverse order: out to Z -10 first, so the sideways move is made from the
        // greater distance. The targets are fixed and do not depend on where the pan began.
        e.seq().then(frameAxisTo(e, Axis::Z, -10, 0.5)).then(frameAxisTo(e, Axis::X, 0, 0.5)).resume();
    });
    // Closer still than the -4.5 of girlWorld03_panCameraBlackSpace, with X left as that pan set
    // it.
    t.add("girlWorld03_appearBlackCat", [](Eventer& e) { e.seq().then(frameAxisTo(e, Axis::Z, -2, 0.5)).resume(); });
    // Shakes until the main scene is left or reloaded.
    t.add("girlWorld03_shakeRichRoom", [](Eventer& e) {
        GameObject& room = required(e.roomObjectManager().RichRoom.get(), "rich room");
        Transform& x = room.transform();
        // Each round goes up 0.5 and down 0.5, so the room does not creep away however often it
        // repeats. The -1 means without end.
        e.freeSeq().then(localYBy(x, 0.5f, 0.1)).then(localYBy(x, -0.5f, 0.1)).loops(-1);
    });
    t.add("girlWorld03_playerKubihuri", [](Eventer& e) {
        Transform& camera = e.camera();
        // The camera steps back, shakes its view like a head, and steps forward by the same
        // distance. The middle swings cover 40 degrees in 0.6 s and the outer ones 20 in 0.3 s, so
        // the average speed is the same throughout.
        e.seq()
            .then(tween::relative(tween::moveAxis(camera, Axis::Z, -1, 1)))
            .then(rotateTo(camera, {0, -20, 0}, 0.3))
            .then(rotateTo(camera, {0, 20, 0}, 0.6))
            .then(rotateTo(camera, {0, -20, 0}, 0.6))
            .then(rotateTo(camera, {0, 20, 0}, 0.6))
            .then(rotateTo(camera, {0, 0, 0}, 0.3))
            .then(tween::relative(tween::moveAxis(camera, Axis::Z, 1, 1)))
            .resume();
    });
}

// One object for each group above; a group left out here would have its events missing from the
// table.
const EventRows guestRoomRows(guestRoomDoor);
const EventRows animalRows(animals);
const EventRows cageRows(cage);
const EventRows attackRows(attacks);
const EventRows cameraRows(cameras);

}  // namespace

}  // namespace corvane
