// Day 6: the table again under a red light and a narrowed lamp, the stairs, the shell with three
// girls in it, the dead things, and the picture breaking.
#include "engine/ui/Image.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/events/GirlWorldDay01.hpp"
#include "game/events/GirlWorldDay06_Dead.hpp"
#include "game/events/GirlWorldDay06_Shell.hpp"
#include "game/events/HandlerSupport.hpp"
#include "game/items/ItemMirrorr.hpp"
#include "game/main/EventStage.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

namespace {

using handler::girlJumpsTo;
using handler::required;
using handler::showOnlyEffect;
using step::fadeTo;
using step::localAxisBy;
using step::moveTo;
using step::rotateBy;
using step::rotateTo;
using tween::Axis;

// The narrowed lamp of the red table.
constexpr float KAGERI_SPOT_ANGLE = 14;

// Fetches the loaded picture world as the type a handler needs. The dynamic_cast yields null when
// some other world is up, and the throw then names the expected one, as in "the current picture
// world is not the day-6 shell".
template <class W>
W& worldAs(Eventer& e, const char* what) {
    auto* world = dynamic_cast<W*>(&e.girlWorld());
    if (!world) throw EventError(std::string("the current picture world is not ") + what);
    return *world;
}

// Day 6 has no table type of its own: initDay06 loads GirlWorld01, so its handlers work on the
// day-1 class.
GirlWorldDay01& tableWorld(Eventer& e) { return worldAs<GirlWorldDay01>(e, "the day-1 table"); }
GirlWorldDay06_Shell& shellWorld(Eventer& e) { return worldAs<GirlWorldDay06_Shell>(e, "the day-6 shell"); }
GirlWorldDay06_Dead& deadWorld(Eventer& e) { return worldAs<GirlWorldDay06_Dead>(e, "the day-6 dead things"); }

// Five quick bobs of the camera's local height.
void shakeFiveTimes(Steps& s, Transform& camera, double t) {
    // Each pass adds 1 to the height and takes it off again, so the camera ends where it began.
    // The steps are only appended to s, ten of them lasting t each: with t = 0.05 the shake takes
    // 0.5 seconds.
    for (int i = 0; i < 5; ++i) s.then(localAxisBy(camera, Axis::Y, 1, t)).then(localAxisBy(camera, Axis::Y, -1, t));
}

void redTable(EventTable& t) {
    t.add("girlWorld06_kageri", [](Eventer& e) {
        Light* lamp = tableWorld(e).spotLight.get();
        if (!lamp) throw EventError("the table world has no spotLight");
        // Takes effect at once, with no steps queued.
        lamp->spotAngle = KAGERI_SPOT_ANGLE;
    });
    t.add("girlWorld06_stepup", [](Eventer& e) {
        // The red back and the bare table are set before the first step is queued, so the whole
        // walk is seen with them in place.
        setActive(tableWorld(e).colorRedBack, true);
        e.stage.removeCloth();
        Transform& camera = e.camera();
        // Each stair is a rise half a unit too high and a short settle: up to 1.5 then down to 1,
        // up to 2.5 then down to 2. With the approach and the pauses the walk takes 6 seconds. The
        // targets are absolute, so a change to one landing means moving the later ones too.
        e.seq()
            .then(moveTo(camera, {0, 0, -30}, 2))
            .wait(1)
            .then(moveTo(camera, {0, 1.5f, -31.5f}, 0.7))
            .then(moveTo(camera, {0, 1, -31.5f}, 0.3))
            .wait(1)
            .then(moveTo(camera, {0, 2.5f, -32.5f}, 0.7))
            .then(moveTo(camera, {0, 2, -32.5f}, 0.3))
            .resume();
    });
    t.add("girlWorld06_kaidan", [](Eventer& e) {
        Transform& camera = e.camera();
        // Looks behind for a second and returns to a yaw of 0, whatever the yaw was before.
        e.seq().then(rotateTo(camera, {0, 180, 0}, 1)).wait(1).then(rotateTo(camera, {0, 0, 0}, 1)).resume();
    });
    t.add("girlWorld06_turn", [](Eventer& e) { e.seq().then(rotateTo(e.camera(), {0, 0, 0}, 1)).resume(); });
    // An empty handler still makes a row, so a lookup of this id with no parameters finds
    // something to call.
    t.add("girlWorld06_closeDoor", [](Eventer&) {});
}

void shell(EventTable& t) {
    t.add("girlWorld06_showShell", [](Eventer& e) { TobelUtils::showSimpleSprite(shellWorld(e).box.get(), "Open"); });
    t.add("girlWorld06_cameraZoomShell", [](Eventer& e) {
        e.seq().then(moveTo(e.camera(), {1.6f, -1, -4}, 1)).resume();
    });
    t.add("girlWorld06_changeDummy", [](Eventer& e) { shellWorld(e).showDummyGirl(); });
    t.add("girlWorld06_mirror", [](Eventer& e) { shellWorld(e).showMirrorGirl(); });
    // Swaps the dummy for the mirror girl behind a white flash: the camera and the dummy slide for
    // 3 seconds, the flash fades in, the girls change while it covers the view, and it fades out.
    t.add("girlWorld06_cameraToMirror", [](Eventer& e) {
        GirlWorldDay06_Shell& world = shellWorld(e);
        Girl* dummy = world.girlDummy.get();
        if (!dummy) throw EventError("the shell has no girlDummy");
        GameObject& flash = showOnlyEffect(e, "MirrorFlash");
        Image* image = flash.getComponent<Image>();
        if (!image) throw EventError("MirrorFlash has no image");
        // Starts fully transparent, otherwise the flash would already cover the 3-second slide
        // that comes before its fade-in.
        image->setColor({1, 1, 1, 0});
        e.seq()
            .then(tween::moveAxis(e.frameCamera(), Axis::X, -2.5f, 3))
            .with(tween::moveAxis(dummy->transform(), Axis::X, 2, 3))
            .then(fadeTo(*image, 1, 0.2))
            .cb([&e, w = Ref<GirlWorldDay06_Shell>(&world)] {
                // This runs about 3.2 seconds after the handler has returned, so the world is held
                // through a Ref and tested again before use.
                if (w) w->showMirrorGirl();
                // The item in hand is looked up now, not when the event fired. Having no item, or
                // one without a mirror, just skips this step.
                if (GameObject* item = e.getCurrentItem())
                    if (auto* mirror = item->getComponentInChildren<ItemMirrorr>(true)) mirror->setOrderFrameFront();
            })
            .then(fadeTo(*image, 0, 0.2))
            .resume();
    });
    t.add("girlWorld06_cameraZoomEar", [](Eventer& e) {
        // Runs on freeSeq and queues no resume, unlike the zoom back out below, which ends with
        // one.
        e.freeSeq().then(moveTo(e.frameCamera(), {-2, -28.5f, -5}, 2));
    });
    t.add("girlWorld06_cameraUnZoomEar",
          [](Eventer& e) { e.seq().then(moveTo(e.frameCamera(), GameDefine::frameCameraInitPosition, 2)).resume(); });
}

void breaking(EventTable& t) {
    t.add("girlWorld06_reverse", [](Eventer& e) {
        Transform& camera = e.camera();
        // Builds a callback that plays one sound at its place in the sequence. It keeps a
        // string_view, not a copy of the text, so a name passed here must outlive the sequence.
        auto se = [&e](std::string_view name) { return [&e, name] { e.playSE(name); }; };
        // The jerks come from turning past a mark and back, such as yaw -100, -90, -100, -70. The
        // last three turns do the same with the roll, 120, 100, 110, and the camera is left lying
        // at 110 degrees; nothing here levels it.
        e.seq()
            .cb(se(AudioDefine::SE_MOVE))
            .then(rotateTo(camera, {0, 30, 0}, 0.5))
            .wait(0.3)
            .cb(se(AudioDefine::SE_MOVE))
            .then(rotateTo(camera, {0, -100, 0}, 0.5))
            .then(rotateTo(camera, {0, -90, 0}, 0.1))
            .cb(se(AudioDefine::SE_REVERSE))
            .then(rotateTo(camera, {0, -100, 0}, 0.1))
            .then(rotateTo(camera, {0, -70, 0}, 0.1))
            .wait(0.2)
            .cb(se(AudioDefine::SE_MOVE))
            .then(rotateTo(camera, {0, -180, 0}, 0.1))
            .wait(0.2)
            .then(rotateTo(camera, {0, 0, 120}, 0.5))
            .then(rotateTo(camera, {0, 0, 100}, 0.1))
            .then(rotateTo(camera, {0, 0, 110}, 0.1))
            .wait(0.1)
            .resume();
    });
    t.add("girlWorld06_sabi", [](Eventer& e) {
        GameObject& rust = showOnlyEffect(e, "Sabi");
        Steps s = e.seq();
        // Shows the patches one by one in child order, 0.3 seconds apart, so four patches take 1.2
        // seconds. Each callback holds its own Ref, since it runs long after this loop is done.
        for (GameObject* patch : rust.children())
            s.cb([ref = Ref<GameObject>(patch)] { setActive(ref, true); }).wait(0.3);
        s.resume();
    });
    t.add("girlWorld06_cameraRemovePicture", [](Eventer& e) {
        e.seq()
            .then(moveTo(e.frameCamera(), {-3, -30, -10}, 1))
            .with(moveTo(e.camera(), GameDefine::cameraPositionReaction, 1))
            .resume();
    });
    t.add("girlWorld06_abstractPicture", [](Eventer& e) {
        Transform& camera = e.camera();
        // Read once before anything is queued, so a missing picture throws before the camera has
        // moved.
        const glm::vec3 picture = required(e.stage.picture(), "picture").transform().position();
        Steps s = e.seq();
        s.cb([&e] { e.playSE(AudioDefine::SE_MOVE); }).then(tween::relative(tween::localMove(camera, {0, 3, 0}, 0.5)));
        // Five bobs of 1 up and 1 down, 0.05 seconds each way, on top of the 3 units just climbed.
        // Being relative, they need no knowledge of the camera's height.
        for (int i = 0; i < 5; ++i)
            s.then(tween::relative(tween::localMove(camera, {0, 1, 0}, 0.05)))
                .then(tween::relative(tween::localMove(camera, {0, -1, 0}, 0.05)));
        // The camera ends one unit short of the picture on z: for a picture at z 5 it stops at 4.
        // The roll of 400 degrees runs alongside, one full turn and 40 degrees more.
        s.cb([&e] { e.playSE(AudioDefine::SE_DEAD); })
            .then(moveTo(camera, picture - glm::vec3{0, 0, 1}, 1))
            .with(rotateBy(camera, {0, 0, 400}, 1))
            .resume();
    });
    t.add("girlWorld06_breakGirl", [](Eventer& e) {
        Transform& camera = e.camera();
        Steps s = e.seq();
        s.cb([&e] { e.playSE(AudioDefine::SE_GEKITOTSU); });
        // Appends to the same sequence, so the sound comes first and the girl's jump waits until
        // the shake is over.
        shakeFiveTimes(s, camera, 0.05);
        s.cb([&e] { girlJumpsTo(e, "Break"); }).resume();
    });
}

void deadThings(EventTable& t) {
    t.add("girlWorld06_dropShell", [](Eventer& e) {
        GameObject& shell = required(deadWorld(e).shell.get(), "shell in the dead world");
        // Switched on before the sequence, so the shell stands in its current place for the first
        // second and then moves.
        shell.setActive(true);
        Transform& x = shell.transform();
        e.seq()
            .wait(1)
            .then(tween::localMove(x, {5, 25, 5.4f}, 0.5))
            .then(tween::localJump(x, {8, 28, 5.4f}, 0, 1, 0.5))
            .resume();
    });
    t.add("girlWorld06_deadPictureItem", [](Eventer& e, const std::string& itemId) {
        GirlWorldDay06_Dead& world = deadWorld(e);
        CurrentDrawInfo& info = e.stage.getCurrentDrawInfo();
        // Replaced only if the world has an object for this id; otherwise the object already in
        // the draw info stays. The info is a reference, so these writes go straight into the
        // stage's own state.
        if (GameObject* dead = world.deadItemObject(itemId)) info.pictureItemObject = Ref<GameObject>(dead);
        info.cancel = false;
        info.itemEntity = GameManager::getItemEntity(itemId);
        if (!info.itemEntity) throw EventError("no item record " + itemId);
    });
}

// Constructing these objects registers the four groups; the functions are called nowhere else, so
// dropping a line drops all rows of its group.
const EventRows redTableRows(redTable);
const EventRows shellRows(shell);
const EventRows breakingRows(breaking);
const EventRows deadRows(deadThings);

}  // namespace

}  // namespace corvane
