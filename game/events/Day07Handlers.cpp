// Day 7: waking in the dead picture, the walk up to the black girl, the shell the player saves last
// and its colour flooding back into the finish world.
#include "engine/render/SpriteRenderer.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/events/GirlWorldDay07_Finish.hpp"
#include "game/items/ItemResources.hpp"
#include "game/main/EventStage.hpp"
#include "game/main/RoomEvent.hpp"

namespace corvane {

namespace {

using step::moveTo;
using step::rotateTo;

// Only checks the world that is up and loads nothing, so a set-up such as initDay07_finish or
// initDay07_last has to come first.
GirlWorldDay07_Finish& finishWorld(Eventer& e) {
    auto* world = dynamic_cast<GirlWorldDay07_Finish*>(&e.girlWorld());
    if (!world) throw EventError("the current picture world is not the finish world");
    return *world;
}

void day07(EventTable& t) {
    t.add("girlWorld07_wakeup", [](Eventer& e) {
        Transform& camera = e.camera();
        e.seq().then(moveTo(camera, GameDefine::cameraInitPosition, 1)).with(rotateTo(camera, {0, 0, 0}, 1)).resume();
    });
    t.add("girlWorld07_setSaveShellCurrentItem", [](Eventer& e) {
        GameObject* tapped = e.stage.getTmpTappedObject();
        RoomEvent* event = tapped ? tapped->getComponent<RoomEvent>() : nullptr;
        // No tapped object, one without a RoomEvent and one with an empty item id all end here,
        // before anything is saved.
        if (!event || event->itemId.empty()) throw EventError("the tapped object names no item");
        // Saved ahead of the picture change, which is optional: the choice is kept even when the
        // object has no sprite to recolour.
        PrefUtils::saveLastItemSave(event->itemId);
        const ItemEntity* record = GameManager::getItemEntity(event->itemId);
        // The colour image goes by the record's img. With no record, or a blank img, the item id
        // itself serves as the image name.
        if (auto* sprite = tapped->getComponentInChildren<SpriteRenderer>(true))
            sprite->sprite = ItemResources::colorImage(record && !record->img.empty() ? record->img : event->itemId);
    });
    t.add("girlWorld07_showShellColorBack", [](Eventer& e) { finishWorld(e).showShellColorBack(); });
    // Up the two steps to her; the last landing stands half a unit short of day 6's.
    t.add("girlWorld07_step", [](Eventer& e) {
        // Both hops overshoot in height and depth and then settle back: (1.5, -31.5) to (1, -31),
        // then (2.5, -32.5) to (2, -32).
        Transform& camera = e.camera();
        e.seq()
            .then(moveTo(camera, {0, 0, -30}, 2))
            .wait(1)
            .then(moveTo(camera, {0, 1.5f, -31.5f}, 0.7))
            .then(moveTo(camera, {0, 1, -31}, 0.3))
            .wait(1)
            .then(moveTo(camera, {0, 2.5f, -32.5f}, 0.7))
            .then(moveTo(camera, {0, 2, -32}, 0.3))
            .resume();
    });
    t.add("girlWorld07_turn", [](Eventer& e) { e.seq().then(rotateTo(e.camera(), {0, 0, 0}, 1)).resume(); });
    // Carries on from where girlWorld07_step ends, at height 2 and z -32, with two more stairs up
    // to height 4 and z -34. The targets are absolute, so from any other start the first hop would
    // cover the whole gap in 0.7 seconds.
    t.add("girlWorld07_turnAndStep", [](Eventer& e) {
        Transform& camera = e.camera();
        e.seq()
            .then(rotateTo(camera, {0, 180, 0}, 1.5))
            .wait(1)
            .then(moveTo(camera, {0, 3.5f, -33}, 0.7))
            .then(moveTo(camera, {0, 3, -33}, 0.3))
            .wait(1)
            .then(moveTo(camera, {0, 4.5f, -34}, 0.7))
            .then(moveTo(camera, {0, 4, -34}, 0.3))
            .resume();
    });
}

const EventRows day07Rows(day07);

}  // namespace

}  // namespace corvane
