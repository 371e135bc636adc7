// Day 5: the walk through the mist past the angel to the river, the bridges the mist hides her on,
// the rest on the chair, the girl's answers to wrong drawings (mist, blue rain, drowning, blood
// rain) and the flower she draws herself.
#include "engine/core/World.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/events/GirlWorldDay05_Flower.hpp"
#include "game/events/GirlWorldDay05_Walk.hpp"
#include "game/events/HandlerSupport.hpp"
#include "game/items/ItemPicture.hpp"
#include "game/main/EventStage.hpp"

namespace corvane {

namespace {

using handler::girlJumpsTo;
using handler::required;
using handler::showOnlyEffect;
using step::linear;
using step::localAxisBy;
using tween::Axis;

// The blood rain pauses after its third drop.
constexpr int BLOOD_RAIN_PAUSE_AFTER = 2;
// How far below the view the drowning water starts.
constexpr float DROWN_DEPTH = 1136;

// Checks that the walk is the loaded world and throws otherwise, so the walk and river handlers
// fail before they queue a step.
GirlWorldDay05_Walk& walkWorld(Eventer& e) {
    auto* world = dynamic_cast<GirlWorldDay05_Walk*>(&e.girlWorld());
    if (!world) throw EventError("the current picture world is not the day-5 walk");
    return *world;
}

GirlWorldDay05_Flower& flowerWorld(Eventer& e) {
    auto* world = dynamic_cast<GirlWorldDay05_Flower*>(&e.girlWorld());
    if (!world) throw EventError("the current picture world is not the day-5 flower");
    return *world;
}

// `what` names the object in the error when the world's reference is empty.
Transform& transformOf(const Ref<GameObject>& go, const char* what) { return required(go.get(), what).transform(); }

// Returns the manager's record by reference, with no copy made here, so a palette change goes to
// that record and not to one drawing.
ItemEntity& itemRecord(const std::string& id) {
    ItemEntity* item = GameManager::getItemEntity(id);
    if (!item) throw EventError("no item record " + id);
    return *item;
}

// `to` is a coordinate to reach, not an offset, so repeating a move does not add up. The same
// holds for zTo.
TweenPtr xTo(Transform& x, float to, double t, Ease ease = kDefaultEase) {
    return tween::moveAxis(x, Axis::X, to, t, ease);
}

TweenPtr zTo(Transform& x, float to, double t, Ease ease = kDefaultEase) {
    return tween::moveAxis(x, Axis::Z, to, t, ease);
}

// The effect group shows only `name`, then its children appear one by one, `pause(i)` apart.
template <class Pause>
void revealOneByOne(Eventer& e, const std::string& name, Pause pause) {
    // The pauses are asked for while the sequence is built, with the child's index from 0. The
    // last child's pause also passes before the story resumes, so three children 1 s apart take 3
    // s.
    GameObject& group = showOnlyEffect(e, name);
    Steps s = e.seq();
    int i = 0;
    for (GameObject* child : group.children())
        s.cb([ref = Ref<GameObject>(child)] { setActive(ref, true); }).wait(pause(i++));
    s.resume();
}

// A crossing: the mist closes over the river, the girl appears on her spot (with the drawn item
// there too when `hit` is given), the mist opens, closes, she is gone, it opens and closes again.
void crossBridge(Eventer& e, Ref<GameObject> GirlWorldDay05_Walk::*onBridge,
                 Ref<GameObject> GirlWorldDay05_Walk::*hit) {
    // The pointers to members let one routine serve all three crossings: the caller picks the
    // girl's spot and the drawing's spot, and a null `hit` means the drawing is not moved.
    GirlWorldDay05_Walk& world = walkWorld(e);
    Ref<GameObject> item(e.getCurrentItem());
    Ref<GameObject> girlThere = world.*onBridge;
    Ref<GameObject> spot = hit ? world.*hit : Ref<GameObject>();
    Steps s = e.seq();
    // The world's mist methods take the bare sequence, while the steps here go through `s`. Both
    // add to the same sequence, so the order of the calls below is the order in which things play.
    Sequence& seq = *s.sequence();
    world.showMistRiver(seq);
    // The swap is queued behind the closing mist so that it happens out of sight. The walking girl
    // is switched off and her double on the bridge switched on; this routine does not bring the
    // walking girl back.
    s.cb([w = Ref<GirlWorldDay05_Walk>(&world), item, girlThere, spot] {
        if (Girl* g = w ? w->girl.get() : nullptr) g->gameObject().setActive(false);
        setActive(girlThere, true);
        // Both must exist: the turn may have no drawing, and the far crossing has no spot for one.
        if (item && spot) item->transform().setPosition(spot->transform().position());
    });
    world.hideMistRiver(seq);
    s.wait(0.5);
    world.showMistRiver(seq);
    // Hidden again only once the mist has closed a second time, so the player finds the bridge
    // empty when it opens.
    s.cb([girlThere] { setActive(girlThere, false); });
    world.hideMistRiver(seq);
    s.wait(1);
    // The crossing ends with the mist closed, and the story resumes behind it.
    world.showMistRiver(seq);
    s.resume();
}

void walk(EventTable& t) {
    t.add("girlWorld05_attackKasa", [](Eventer& e) {
        Transform& umb = required(e.getCurrentItem(), "drawing of this turn").transform();
        Transform& camera = e.camera();
        // A relative jump with no offset, so the umbrella comes down where it stood. The lambda is
        // used only while the sequence is built, so holding the transform by reference is enough.
        auto hop = [&umb](int jumps, double time) {
            return tween::relative(tween::localJump(umb, {0, 0, 0}, 1, jumps, time));
        };
        // Six steps of 0.5 s pass before the blow: the umbrella hops, rests, hops again, turns
        // over, moves off and leaves a pause. At 3 s the sound plays and the camera dips for 0.5
        // s; the negative jump power sends it down instead of up.
        e.seq()
            .then(hop(3, 0.5))
            .wait(0.5)
            .then(hop(3, 0.5))
            .then(tween::relative(tween::localRotate(umb, {0, 0, 180}, 0.5)))
            .then(tween::relative(tween::localMoveAxis(umb, Axis::Y, 10, 0.5)))
            .wait(0.5)
            .cb([&e] { e.playSE(AudioDefine::SE_GEKITOTSU); })
            .then(tween::relative(tween::localJump(camera, {0, 0, 0}, -1, 1, 0.5)))
            .resume();
    });
    t.add("girlWorld05_removeMist", [](Eventer& e) { setActive(walkWorld(e).mistOver, false); });
    t.add("girlWorld05_moveCameraSceneChair", [](Eventer& e, const std::string& s) {
        GirlWorldDay05_Walk& world = walkWorld(e);
        Transform& frame = e.frameCamera();
        Transform& mist01 = transformOf(world.mist01, "mist01");
        Transform& mist02 = transformOf(world.mist02, "mist02");
        Steps steps = e.seq();
        // The camera draws back while the two mists slide to 3 and -3, all in the same 1.5 s. For
        // any argument but "safe" the event ends here, with the mists left in that place.
        steps.then(zTo(frame, -5, 1.5)).with(xTo(mist01, 3, 1.5)).with(xTo(mist02, -3, 1.5));
        // In the safe case the drawing is deleted and the world switched to the angel while the
        // mists are in. After 1 s the camera returns and the mists part to -5 and 5, so the whole
        // takes 4 s.
        if (s == "safe")
            steps
                .cb([&e, w = Ref<GirlWorldDay05_Walk>(&world)] {
                    e.fire("deleteCurrentItem", {});
                    if (w) w->modeAngel();
                })
                .wait(1)
                .then(zTo(frame, 0, 1.5))
                .with(xTo(mist01, -5, 1.5))
                .with(xTo(mist02, 5, 1.5));
        steps.resume();
    });
    t.add("girlWorld05_chairLost", [](Eventer& e) {
        GirlWorldDay05_Walk& world = walkWorld(e);
        Transform& mist01 = transformOf(world.mist01, "mist01");
        Transform& mist02 = transformOf(world.mist02, "mist02");
        // The story waits only for the camera's 2 s. The mists move on a free sequence from 0.5 to
        // 1.5 s, inside that time.
        e.seq().then(localAxisBy(e.frameCamera(), Axis::Z, -2, 2)).resume();
        e.freeSeq().wait(0.5).then(xTo(mist01, 3, 1)).with(xTo(mist02, -3, 1));
    });
    t.add("girlWorld05_moveCameraSceneRiver", [](Eventer& e) {
        GirlWorldDay05_Walk& world = walkWorld(e);
        Transform& frame = e.frameCamera();
        // The river replaces the walk during the pan, when the camera reaches x -25, and the last
        // stretch to -30 follows. Both parts are linear, so the camera does not ease to a halt at
        // the change.
        e.seq()
            .then(xTo(frame, -25, 2, linear))
            .cb([w = Ref<GirlWorldDay05_Walk>(&world)] {
                if (w) w->modeRiver();
            })
            .then(xTo(frame, -30, 1, linear))
            .resume();
    });
    // Sets a flag on the world at once, without a sequence; girlWorld05_endRest must follow to
    // clear it.
    t.add("girlWorld05_startRest", [](Eventer& e) { walkWorld(e).setRestFlag(true); });
    t.add("girlWorld05_endRest", [](Eventer& e) { walkWorld(e).setRestFlag(false); });
    t.add("girlWorld05_openDoorRich", [](Eventer& e) {
        MagicDoor* door = e.roomObjectManager().DoorAtireToRich.get();
        if (!door) throw EventError("no door from the atelier to the study");
        e.openDoor(*door, 30, 0.5);
    });
}

void river(EventTable& t) {
    t.add("girlWorld05_waitSecondBridge", [](Eventer& e) {
        // The front spot is taken away before the second bridge is drawn, and the bridge's record
        // changes to its second palette.
        setActive(walkWorld(e).hitRiverFront, false);
        itemRecord("bridge").changeMainPallete02();
    });
    t.add("girlWorld05_goBridgeFront", [](Eventer& e) {
        crossBridge(e, &GirlWorldDay05_Walk::GirlRiverFrontBridge, &GirlWorldDay05_Walk::hitRiverFront);
    });
    t.add("girlWorld05_goSecondBridge", [](Eventer& e) {
        crossBridge(e, &GirlWorldDay05_Walk::GirlRiverBackBridge, &GirlWorldDay05_Walk::hitRiverBack);
    });
    // No spot is given, so whatever was drawn this turn stays where it is.
    t.add("girlWorld05_goFar", [](Eventer& e) { crossBridge(e, &GirlWorldDay05_Walk::GirlRiverFar, nullptr); });
}

void cruelty(EventTable& t) {
    t.add("girlWorld05_effectMist", [](Eventer& e) { revealOneByOne(e, "Mist", [](int) { return 1.0; }); });
    t.add("girlWorld05_effectBlueUmb", [](Eventer& e) { revealOneByOne(e, "BlueUmb", [](int) { return 0.2; }); });
    // Index 2 is the third drop, so the pauses run 0.1, 0.1, 0.5 and then 0.1 again; five drops
    // take 0.9 s.
    t.add("girlWorld05_effectBloodRain", [](Eventer& e) {
        revealOneByOne(e, "BloodRain", [](int i) { return i == BLOOD_RAIN_PAUSE_AFTER ? 0.5 : 0.1; });
    });
    t.add("girlWorld05_effectDrown", [](Eventer& e) {
        GameObject& water = showOnlyEffect(e, "Drown");
        Transform& camera = e.camera();
        Steps s = e.seq();
        // The camera bobs up to 3 and then plunges to -10, 0.5 s each, and the story resumes at 1
        // s.
        s.cb([&e] { e.playSE(AudioDefine::SE_MOVE); })
            .then(tween::localMoveAxis(camera, Axis::Y, 3, 0.5))
            .then(tween::localMoveAxis(camera, Axis::Y, -10, 0.5));
        s.resume();
        // Added after the resume, so the bubbles sound as the story goes on and do not hold it up.
        s.cb([&e] { e.playSE(AudioDefine::SE_BUBBLE); });
        // The water waits below the view and rises; the later waves close in with the second.
        Steps rise = e.freeSeq();
        // The water sets off at 0.7 s, in the middle of the camera's plunge.
        rise.wait(0.7);
        int i = 0;
        for (GameObject* wave : water.children()) {
            Transform& x = wave->transform();
            // Each wave is lowered before it is switched on, so it does not show in its final
            // place first. The rise then goes to local height 0.
            x.setLocalPosition(x.localPosition() + glm::vec3{0, -DROWN_DEPTH, 0});
            wave->setActive(true);
            // The first wave rises from 0.7 to 1.2 s. The second starts at 1.2 s and takes 0.7 s;
            // the others join it with 0.9 s, 1.0 s and so on, each arriving 0.1 s after the one
            // before.
            TweenPtr up = tween::localMoveAxis(x, Axis::Y, 0, i == 0 ? 0.5 : i == 1 ? 0.7 : 0.7 + 0.1 * i);
            if (i < 2)
                rise.then(std::move(up));
            else
                rise.with(std::move(up));
            ++i;
        }
    });
}

void flower(EventTable& t) {
    t.add("girlWorld05_setFlower", [](Eventer& e) {
        GirlWorldDay05_Flower& world = flowerWorld(e);
        // The draw info is filled by reference, as if the flower had been drawn this turn, so
        // later steps that read it find the flower. The cancel mark is cleared for the same
        // reason.
        CurrentDrawInfo& info = e.stage.getCurrentDrawInfo();
        info.pictureItemObject = world.flower;
        info.itemEntity = &itemRecord("flower");
        info.cancel = false;
    });
    t.add("girlWorld05_setFlowerSlow", [](Eventer& e) {
        // Reuses the plain event for the draw info, then changes the palette on the flower's
        // record.
        e.fire("girlWorld05_setFlower", {});
        itemRecord("flower").changeMainPallete02();
    });
    t.add("girlWorld05_battleFlower", [](Eventer& e) {
        GirlWorldDay05_Flower& world = flowerWorld(e);
        // The flower is hidden while the girl plays her drawing pose for 1 s, then appears already
        // turning and white.
        e.seq()
            .cb([&e, w = Ref<GirlWorldDay05_Flower>(&world)] {
                if (w) setActive(w->flower, false);
                girlJumpsTo(e, "Draw");
            })
            .wait(1)
            .cb([w = Ref<GirlWorldDay05_Flower>(&world)] {
                // The world may have gone during the wait; the story resumes all the same.
                if (!w) return;
                setActive(w->flower, true);
                w->rotateFlower();
                if (GameObject* f = w->flower.get())
                    if (auto* picture = f->getComponentInChildren<ItemPicture>(true)) picture->setColor("white");
            })
            .resume();
    });
    t.add("girlWorld05_failFlower", [](Eventer& e) {
        GirlWorldDay05_Flower& world = flowerWorld(e);
        e.seq()
            .cb([&e] { girlJumpsTo(e, "Happy"); })
            .cb([w = Ref<GirlWorldDay05_Flower>(&world)] {
                if (!w) return;
                // The flower is switched on here in case it is hidden, and then stopped.
                // girlWorld05_successFlower only stops it and leaves its visibility as it was.
                setActive(w->flower, true);
                w->stopFlower();
            })
            .resume();
    });
    t.add("girlWorld05_successFlower", [](Eventer& e) {
        GirlWorldDay05_Flower& world = flowerWorld(e);
        e.seq()
            .cb([&e, w = Ref<GirlWorldDay05_Flower>(&world)] {
                girlJumpsTo(e, "Sad");
                if (w) w->stopFlower();
            })
            .resume();
    });
}

// One object for each group, built at static initialisation, puts the handlers into the event
// table.
const EventRows walkRows(walk);
const EventRows riverRows(river);
const EventRows crueltyRows(cruelty);
const EventRows flowerRows(flower);

}  // namespace

}  // namespace corvane
