/*
 * Looks up the last saved item's id, colour and picture name afresh on each call, going through
 * itemId(), which replaces an empty id.
 */
#include "game/items/LastSavedItem.hpp"

#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/items/ItemResources.hpp"

namespace corvane::LastSavedItem {

std::string itemId() {
    std::string id = PrefUtils::loadLastItemSave();
    return id.empty() ? FALLBACK_ITEM : id;
}

Color color() { return GameManager::colorConverter(PrefUtils::loadItemSaveColor(itemId())); }

std::string colorImage() {
    const ItemEntity* record = GameManager::getItemEntity(itemId());
    if (!record) record = GameManager::getItemEntity(FALLBACK_ITEM);
    // With no usable record the path is built from the fallback id itself:
    // "Textures/Item/shell01_color".
    return ItemResources::colorImage(record && !record->img.empty() ? record->img : FALLBACK_ITEM);
}

}  // namespace corvane::LastSavedItem
