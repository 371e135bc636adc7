// Day 2: the way back from the guest room, the tea table's dish and cakes, and the girl's answers
// to wrong drawings (mould, stitches, frost).
#include "engine/core/World.hpp"
#include "engine/ui/Image.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/core/GameDefine.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/events/GirlWorldDay02.hpp"
#include "game/events/HandlerSupport.hpp"
#include "game/main/EventStage.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

namespace {

using GameDefine::cameraInitPosition;
using handler::drawingColour;
using handler::girlOf;
using handler::imageOf;
using handler::latestItem;
using handler::required;
using handler::showOnlyEffect;
using step::jumpInPlace;
using step::linear;
using step::localAxisBy;
using step::localRotateTo;
using step::moveTo;
using step::rotateBy;
using step::rotateTo;
using step::scaleTo;
using tween::Axis;

// The mould spreads slowly at first, then all at once.
constexpr int SLOW_KABI_PATCHES = 5;

// The cast is made on a pointer, so a world of another class gives null and an EventError with a
// readable message instead of std::bad_cast.
GirlWorldDay02& day02World(Eventer& e) {
    auto* world = dynamic_cast<GirlWorldDay02*>(&e.girlWorld());
    if (!world) throw EventError("the current picture world is not the day-2 world");
    return *world;
}

// The height is a target, not an offset: callers work it out from cameraInitPosition.y, and X and
// Z stay as they are.
TweenPtr cameraYTo(Transform& camera, float y, double t) { return tween::moveAxis(camera, Axis::Y, y, t, linear); }

// Finds an effect without changing what is visible, unlike showEffect. The cake handlers use it to
// tint the splash before it is shown.
GameObject& effectChild(Eventer& e, const std::string& name) {
    return required(e.stage.effectObject() ? e.stage.effectObject()->findChild(name) : nullptr, "effect " + name);
}

// The effect group shows only `name`.
GameObject& showEffect(Eventer& e, const std::string& name) {
    // The result is checked for every name, so the handlers that pass "none" to clear the view
    // rely on showSimpleSprite returning an object for that name too.
    GameObject* effect = TobelUtils::showSimpleSprite(e.stage.effectObject(), name);
    if (!effect) throw EventError("the effect group has no " + name);
    return *effect;
}

// The smashed cake: the cake object goes, its splash covers the view, the camera shakes.
void smashCake(Eventer& e, const Ref<GameObject>& cake) {
    // The cake may already have gone with its world by the time this runs; the splash and the
    // shake still play.
    if (GameObject* g = cake.get()) e.stage.world().destroy(g);
    showEffect(e, "CakeBreak");
    e.stage.moveCameraDamage();
}

void guestRoomReturn(EventTable& t) {
    t.add("girlWorld02_backFromGuestRoom", [](Eventer& e) {
        // Both the door and its leaf are checked before anything is moved, so a failure here
        // leaves camera and door as they were.
        MagicDoor* door = e.roomObjectManager().DoorAtrieToGuest.get();
        if (!door || !door->doorFront) throw EventError("the atelier's door to the guest room has no leaf");
        Transform& camera = e.camera();
        Transform& leaf = door->doorFront->transform();
        Transform& frame = door->transform();
        // Camera and door frame share the same X and are both raised by 10, so the camera's move
        // along Z alone keeps the doorway in line with it.
        camera.setPosition(cameraInitPosition + glm::vec3{0, 10, 13});
        // The closed angle must be read before the leaf is thrown open to -130, because the
        // sequence swings the leaf back to it.
        const glm::vec3 closed = leaf.localEulerAngles();
        leaf.setLocalEulerAngles({0, -130, 0});
        frame.setPosition({cameraInitPosition.x, cameraInitPosition.y + 10, 0});
        // The leaf shuts in 0.3 s and then the frame makes one full turn while shrinking to
        // nothing in the same 0.5 s. With the waits, the story resumes after 0.8 + 0.3 + 0.3 + 0.5
        // + 0.3 = 2.2 s.
        e.seq()
            .then(tween::moveAxis(camera, Axis::Z, -10, 0.8, linear))
            .then(localRotateTo(leaf, closed, 0.3))
            .cb([&e] { e.playSE(AudioDefine::SE_DOOR_CLOSE); })
            .wait(0.3)
            .then(rotateBy(frame, {0, 0, 360}, 0.5))
            .with(scaleTo(frame, 0, 0.5))
            .wait(0.3)
            .resume();
    });
    t.add("girlWorld02_backFromGuestRoom2", [](Eventer& e) {
        Transform& camera = e.camera();
        // The camera is not put back at the end: it stays 4 below its initial height, pitched to
        // -20. Whatever follows starts from that pose.
        e.seq()
            .then(rotateTo(camera, {30, 0, 0}, 0.1, linear))
            .wait(0.3)
            .then(cameraYTo(camera, cameraInitPosition.y - 4, 0.3))
            .cb([&e] { e.playSE(AudioDefine::SE_GEKITOTSU); })
            .then(jumpInPlace(camera, 1, 10, 0.5, linear))
            .wait(1)
            .then(rotateTo(camera, {0, 0, 0}, 1, linear))
            .wait(0.5)
            .then(rotateTo(camera, {-20, 0, 0}, 1, linear))
            .resume();
    });
    // Ends on the landing; the story goes on with the player's tap.
    t.add("girlWorld02_backFromGuestRoom_r02", [](Eventer& e) {
        Transform& camera = e.camera();
        // The pitch first goes to 30 and then turns by a further 330 during the fall, which makes
        // 360, so the camera is level again on landing. The height then dips from 1 to 2 below the
        // start, like bending knees, before it returns to the start and steps 2 forward on Z.
        e.seq()
            .then(rotateTo(camera, {30, 0, 0}, 0.1, linear))
            .wait(0.3)
            .then(cameraYTo(camera, cameraInitPosition.y - 1, 0.3))
            .with(rotateBy(camera, {330, 0, 0}, 0.3, linear))
            .cb([&e] { e.playSE(AudioDefine::SE_TYAKUTI); })
            .then(cameraYTo(camera, cameraInitPosition.y - 2, 1))
            .wait(0.4)
            .then(cameraYTo(camera, cameraInitPosition.y, 1))
            .then(moveTo(camera, cameraInitPosition + glm::vec3{0, 0, 2}, 0.3, linear));
    });
}

void teaTable(EventTable& t) {
    t.add("girlWorld02_dishSafe", [](Eventer& e) { setActive(day02World(e).hitDeskSpace, false); });
    t.add("girlWorld02_dishBarance", [](Eventer& e) {
        Transform& dish = latestItem(e, "dish").transform();
        // The angles are targets, so repeating the event does not add up tilt. The dish is left
        // leaning at 30 after 1.5 s.
        e.seq()
            .then(localRotateTo(dish, {0, 0, 30}, 0.5))
            .then(localRotateTo(dish, {0, 0, -30}, 0.5))
            .then(localRotateTo(dish, {0, 0, 30}, 0.5))
            .resume();
    });
    t.add("girlWorld02_breakDish", [](Eventer& e) {
        Transform& dish = latestItem(e, "dish").transform();
        // Made relative, so the dish drops 10 units from wherever it was drawn. It is moved, not
        // destroyed.
        e.seq().then(tween::relative(tween::localMove(dish, {0, -10, 0}, 1.5))).resume();
    });
    t.add("girlWorld02_breakDish2", [](Eventer& e) {
        // The colour is read when the callback runs, and the splash is tinted in the same step
        // that shows it. Like the other freeSeq chains here, this one has no resume step.
        e.freeSeq()
            .cb([&e] {
                imageOf(showEffect(e, "DishBreak")).setColor(drawingColour(e));
                e.stage.moveCameraDamage();
                e.playSE(AudioDefine::SE_GLASS_BREAK);
            })
            .wait(1);
    });
    t.add("girlWorld02_breakCake", [](Eventer& e) {
        // The splash is tinted while the cake is still on its way, so it already has the drawing's
        // colour when smashCake shows it.
        imageOf(effectChild(e, "CakeBreak")).setColor(drawingColour(e));
        GameObject& cake = latestItem(e, "cake");
        Transform& x = cake.transform();
        // The cake drifts to its local origin, pauses, then grows to 5 with a full turn in 0.1 s.
        // It is destroyed only after its last tween, and the callback holds a Ref because about
        // two seconds pass before it runs. A second later the view is cleared.
        e.freeSeq()
            .then(tween::localMove(x, {0, 0, 0}, 1))
            .wait(1)
            .then(scaleTo(x, 5, 0.1, linear))
            .with(rotateBy(x, {0, 0, 360}, 0.1, linear))
            .cb([&e, ref = Ref<GameObject>(&cake)] { smashCake(e, ref); })
            .wait(1)
            .cb([&e] { showEffect(e, "none"); });
    });
    t.add("girlWorld02_throwCake", [](Eventer& e) {
        imageOf(effectChild(e, "CakeBreak")).setColor(drawingColour(e));
        GameObject& cake = latestItem(e, "cake");
        Transform& x = cake.transform();
        // The short form of girlWorld02_breakCake: no drift to the centre, a slower growth of 0.3
        // s, and a hit sound with the splash.
        e.freeSeq()
            .then(scaleTo(x, 5, 0.3, linear))
            .with(rotateBy(x, {0, 0, 360}, 0.3, linear))
            .cb([&e, ref = Ref<GameObject>(&cake)] {
                smashCake(e, ref);
                e.playSE(AudioDefine::SE_CAKE_ATTACK);
            })
            .wait(1)
            .cb([&e] { showEffect(e, "none"); });
    });
    t.add("girlWorld02_appleCrash", [](Eventer& e) {
        Transform& camera = e.camera();
        // The chain is kept in a variable so that the loop can add to it. Each pair goes down and
        // comes half the way back: -1 and 0.5 sink the camera by 0.5, and the loop's five pairs by
        // a further 3.75. The camera ends 4.25 below where it began.
        Steps s = e.freeSeq();
        s.cb([&e] { e.playSE(AudioDefine::SE_MOVE); })
            .then(localAxisBy(camera, Axis::Y, -1, 0.1))
            .then(localAxisBy(camera, Axis::Y, 0.5f, 0.1))
            .wait(0.5)
            .cb([&e] { e.playSE(AudioDefine::SE_DEAD); });
        // Ever deeper bumps as the table gives way.
        for (const float by : {-0.5f, 0.25f, -1.0f, 0.5f, -1.5f, 0.75f, -2.0f, 1.0f, -2.5f, 1.25f})
            s.then(localAxisBy(camera, Axis::Y, by, 0.1));
    });
    // Day 2 reuses the day-1 event by name, so renaming that event must be matched here.
    t.add("girlWorld02_crashdown", [](Eventer& e) { e.fire("girlWorld01_restBreak", {}); });
}

void cruelty(EventTable& t) {
    t.add("girlWorld02_kabi", [](Eventer& e) {
        GameObject& mould = showOnlyEffect(e, "Kabi");
        Steps s = e.seq();
        int n = 0;
        // The patches appear in child order, so the order in the scene decides how the mould
        // spreads. The first five wait 0.5 s each and later ones 0.2 s: eight patches take 5 × 0.5
        // + 3 × 0.2 = 3.1 s. With no patches the story resumes at once.
        for (GameObject* patch : mould.children())
            s.cb([ref = Ref<GameObject>(patch)] { setActive(ref, true); }).wait(n++ < SLOW_KABI_PATCHES ? 0.5 : 0.2);
        s.resume();
    });
    t.add("girlWorld02_sewing", [](Eventer& e) {
        girlOf(e).playAnime("Sewing");
        GameObject& stitches = showOnlyEffect(e, "Sewing");
        Transform& camera = e.camera();
        Steps s = e.freeSeq();
        s.allRelative();
        // Each stitch takes 0.3 s: the camera hops for 0.1 s, the stitch appears with its sound,
        // and a 0.2 s pause follows.
        for (GameObject* stitch : stitches.children())
            s.then(jumpInPlace(camera, 1, 1, 0.1))
                .cb([&e, ref = Ref<GameObject>(stitch)] {
                    e.playSE(AudioDefine::SE_CAKE_ATTACK);
                    setActive(ref, true);
                })
                .wait(0.2);
    });
    t.add("girlWorld02_coldBreak", [](Eventer& e) {
        GameObject& frost = showEffect(e, "Cold");
        Steps s = e.seq();
        s.cb([&e] { e.msgPanel().vanish(true); });
        // All crystals are switched on while the chain is being built, but with zero alpha, so
        // none can be seen until its own fade. The fades run one after another, 0.3 s each, with
        // the ice sound at the end of each.
        for (GameObject* crystal : frost.children()) {
            crystal->setActive(true);
            Image& image = imageOf(*crystal);
            image.setColor({1, 1, 1, 0});
            s.then(step::fadeTo(image, 1, 0.3)).cb([&e] { e.playSE(AudioDefine::SE_ICE); });
        }
        s.resume();
    });
}

const EventRows guestRoomRows(guestRoomReturn);
const EventRows teaTableRows(teaTable);
const EventRows crueltyRows(cruelty);

}  // namespace

}  // namespace corvane
