// Shared handlers: items shown and saved as held, the tapped room object, room events shown and
// hidden by id, and the colours and last item saved from the drawing.
#include "game/audio/AudioDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/main/EventStage.hpp"

namespace corvane {

namespace {

// The lookup comes first, so an unknown id throws before the stage, the saved state or the sound
// is touched. Showing an item also saves it as held, for both handlers that come through here.
void showItemDetail(Eventer& e, const std::string& itemId) {
    const ItemEntity* item = GameManager::getItemEntity(itemId);
    if (!item) throw EventError("no item " + itemId);
    e.stage.showItemDetail(*item);
    PrefUtils::saveItemHave(itemId, true);
    e.playSE(AudioDefine::SE_ITEM_GET);
}

// Never yields null: with no tapped object it throws, so callers can use the reference at once.
GameObject& tappedObject(Eventer& e) {
    GameObject* tapped = e.stage.getTmpTappedObject();
    if (!tapped) throw EventError("no room object was tapped");
    return *tapped;
}

const ItemEntity& drawnItem(Eventer& e) {
    const ItemEntity* item = e.stage.getCurrentDrawInfo().itemEntity;
    if (!item) throw EventError("the drawing holds no item");
    return *item;
}

void items(EventTable& t) {
    t.add("showItemDetail", [](Eventer& e, const std::string& s) { showItemDetail(e, s); });
    // The item id comes from the tapped object's RoomEvent component, so an object without one is
    // a data error.
    t.add("showTappedItemDetail", [](Eventer& e) {
        const RoomEvent* roomEvent = tappedObject(e).getComponent<RoomEvent>();
        if (!roomEvent) throw EventError("the tapped object is not a room event");
        showItemDetail(e, roomEvent->itemId);
    });
    t.add("hideTappedItemDetail", [](Eventer& e) { e.stage.hideItemDetail(); });
    // Acts on the message panel alone; showing and saving the tapped item is the work of
    // showTappedItemDetail.
    t.add("getTappedItemDetail", [](Eventer& e) { e.msgPanel().vanish(true); });
    // The object is switched off, not destroyed.
    t.add("deleteTappedItemObject", [](Eventer& e) { tappedObject(e).setActive(false); });
    t.add("hideRoomEvent", [](Eventer& e, const std::string& s) { e.roomObjectManager().hideRoomEvent(s); });
    t.add("showRoomEvent", [](Eventer& e, const std::string& s) { e.roomObjectManager().showRoomEvent(s); });
    // Item and colour both come from the current drawing, so this throws when no item is drawn.
    // The next handler takes the item id from the event instead and needs only the drawing's
    // colour.
    t.add("registCurrentItemColor",
          [](Eventer& e) { PrefUtils::saveItemSaveColor(drawnItem(e).id, e.stage.getCurrentDrawInfo().itemColorId); });
    t.add("registCurrentColorToItem", [](Eventer& e, const std::string& s) {
        PrefUtils::saveItemSaveColor(s, e.stage.getCurrentDrawInfo().itemColorId);
    });
    t.add("registCurrentLastItem", [](Eventer& e) { PrefUtils::saveLastItemSave(drawnItem(e).id); });
    t.add("deleteAllItem", [](Eventer&) { GameManager::deleteAllItem(); });
}

const EventRows rows(items);

}  // namespace

}  // namespace corvane
