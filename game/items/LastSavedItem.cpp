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
    const std::string id = itemId();
    const ItemEntity* record = GameManager::getItemEntity(id);
    return ItemResources::colorImage(record && !record->img.empty() ? record->img : id);
}

}  // namespace corvane::LastSavedItem
