// The host's lookups of items drawn into the picture world (children of the world named
// ItemDropObject_<item>_<turn>) and the treating of a world object as if just drawn.
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/events/Eventer.hpp"
#include "game/main/EventStage.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane {

namespace {
// Finds drawn items again by rebuilding the name they carry in the picture world, and can make an
// object already in that world the current draw. Item id and turn number are both part of the
// name, so item cat01 in turn 2 ends in _cat01_2. The two lookups take the turn from currentTurn
// and report a miss as null, while targetCurrentItem throws EventError and writes into the stage's
// shared CurrentDrawInfo.
std::string drawnItemName(const std::string& itemId, int turn) {
    return std::string(GameDefine::DROP_ITEM_NAME) + "_" + itemId + "_" + std::to_string(turn);
}

// The -1 marks that no picture battle is running: getCurrentItem gives up on it and the loop in
// getLatestItem never starts.
int currentTurn() {
    const ScenarioDirector::CurrentPictureInfo* info = ScenarioDirector::GetCurrentPictureInfo();
    return info ? info->turnCnt : -1;
}
}  // namespace

GameObject* Eventer::getCurrentItem() {
    const ItemEntity* item = stage.getCurrentDrawInfo().itemEntity;
    GirlWorld* world = stage.getGirlWorld();
    if (!item || !world || currentTurn() < 0) return nullptr;
    return world->gameObject().findChild(drawnItemName(item->id, currentTurn()));
}

// Walks back from the current turn to turn 0, so the newest drawing wins: in turn 3, with drawings
// from turns 0 and 2, turn 3 misses and turn 2 is returned.
GameObject* Eventer::getLatestItem(const std::string& id) {
    GirlWorld* world = stage.getGirlWorld();
    if (!world) return nullptr;
    for (int turn = currentTurn(); turn >= 0; --turn)
        if (GameObject* found = world->gameObject().findChild(drawnItemName(id, turn))) return found;
    return nullptr;
}

// The item, the world and the object are looked up before the first write, so when one of them is
// missing the old draw info stays whole.
void Eventer::targetCurrentItem(const std::string& itemId, const std::string& itemPositionId) {
    ItemEntity* item = GameManager::getItemEntity(itemId);
    if (!item) throw EventError("no item " + itemId);
    GameObject& world = girlWorld().gameObject();
    GameObject* object = world.findChild(item->pictureTemplate);
    if (!object) throw EventError("the picture world has no object " + item->pictureTemplate);
    CurrentDrawInfo& info = stage.getCurrentDrawInfo();
    info.pictureItemObject = object;
    // May be null when the world has no child of that name; only the object itself is required.
    info.hitObject = world.findChild(itemPositionId);
    info.itemPositionId = itemPositionId;
    info.itemEntity = item;
    info.itemColorId.clear();
    stage.setItemOrder(*object, GameDefine::ORDER_ITEM_PREVIEW);
    object->setActive(true);
    Transform& frame = frameCamera();
    const glm::vec3 p = object->transform().position();
    // Keeping the frame camera's own z moves it across the picture without changing its depth.
    freeSeq().then(step::moveTo(frame, {p.x, p.y, frame.position().z}, 1));
}

}  // namespace corvane
