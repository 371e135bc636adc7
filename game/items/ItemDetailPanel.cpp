// The item detail panel; see ItemDetailPanel.hpp.
#include "game/items/ItemDetailPanel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "game/core/ItemEntity.hpp"
#include "game/items/ItemResources.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(ItemDetailPanel);

void ItemDetailPanel::reflect(Reflector& r) {
    r.field("itemImage", itemImage);
    r.field("titleText", titleText);
    r.field("detailText", detailText);
}

void ItemDetailPanel::show(const ItemEntity& itemEntity) {
    if (Image* image = itemImage.get()) image->sprite = ItemResources::sketchImage(itemEntity.img);
    if (Text* title = titleText.get()) title->text = itemEntity.name;
    if (Text* detail = detailText.get()) detail->text = itemEntity.detail;
    gameObject().setActive(true);
}

void ItemDetailPanel::hide() { gameObject().setActive(false); }

}  // namespace corvane
