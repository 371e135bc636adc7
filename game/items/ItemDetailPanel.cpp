// The item detail panel; see ItemDetailPanel.hpp.
#include "game/items/ItemDetailPanel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "game/core/ItemEntity.hpp"
#include "game/items/ItemResources.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

// Fills the panel from an item and shows it, then hides it on request or on a tap. Image and texts
// are each optional: an unset one is skipped and the rest are still filled.
CORVANE_REGISTER_COMPONENT(ItemDetailPanel);

void ItemDetailPanel::reflect(Reflector& r) {
    r.field("itemImage", itemImage);
    r.field("titleText", titleText);
    r.field("detailText", detailText);
}

void ItemDetailPanel::show(const ItemEntity& itemEntity) {
    if (Image* image = itemImage.get()) image->sprite = ItemResources::sketchImage(itemEntity.img);
    if (Text* title = titleText.get()) {
        LangUtils::applyFont(title, LangUtils::FONTTYPE::CUTE);
        title->text = itemEntity.name;
    }
    if (Text* detail = detailText.get()) {
        LangUtils::applyFont(detail, LangUtils::FONTTYPE::SERIOUS);
        detail->text = itemEntity.detail;
    }
    // Activated last, so the panel appears with this item's content already in place.
    gameObject().setActive(true);
}

// Emits nothing, so closing from code is not reported as a tap.
void ItemDetailPanel::hide() { gameObject().setActive(false); }

void ItemDetailPanel::onPointerClick(PointerEventData&) {
    // Hidden before the signal, so a listener that calls show again is not undone.
    hide();
    onClosedByTap.emit();
}

}  // namespace corvane
