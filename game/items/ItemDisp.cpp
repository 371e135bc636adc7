// An inventory row; see ItemDisp.hpp.
#include "game/items/ItemDisp.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "game/core/LogUtils.hpp"
#include "game/items/ItemDragDrop.hpp"

namespace corvane {

// Ties an inventory row to its item record: the pointer is stored here and copied to the
// ItemDragDrop on the same object, which reads its own copy when a drag begins.
CORVANE_REGISTER_COMPONENT(ItemDisp);

void ItemDisp::reflect(Reflector& r) {
    r.field("img", img);
    r.field("btn", btn);
}

void ItemDisp::setItemEntity(ItemEntity* e) {
    itemEntity = e;
    // A row without an ItemDragDrop still keeps its record.
    if (auto* drag = gameObject().getComponent<ItemDragDrop>())
        drag->itemEntity = e;
    else
        LogUtils::warning("ItemDisp: row {} has no ItemDragDrop", gameObject().name());
}

void ItemDisp::lockDrag() {
    if (auto* drag = gameObject().getComponent<ItemDragDrop>()) drag->setEnabled(false);
}

}  // namespace corvane
