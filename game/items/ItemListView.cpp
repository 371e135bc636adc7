// Inventory repaint and row taps; see ItemListView.hpp.
#include "game/items/ItemListView.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/items/ItemDetailPanel.hpp"
#include "game/items/ItemDisp.hpp"
#include "game/items/ItemDragDrop.hpp"
#include "game/items/ItemHost.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

// Builds the inventory rows and routes taps on them to the detail panel. A repaint discards the
// old rows and makes one from rowTemplate per held item, handing it the record, the sketch and a
// click handler; a tap then reaches the panel through the ItemHost on mainController. Rows and
// handlers point straight into GameManager::listItem, so its records must stay in place while the
// rows exist.
CORVANE_REGISTER_COMPONENT(ItemListView);

void ItemListView::reflect(Reflector& r) {
    r.field("contents", contents);
    r.field("mainController", mainController);
    r.field("rowTemplate", rowTemplate);
}

void ItemListView::repaint(bool drag) {
    GameObject* parent = contents.get();
    if (!parent) {
        LogUtils::error("ItemListView: {} has no contents", gameObject().name());
        return;
    }
    TobelUtils::deleteAllChildren(parent);
    // Taken by reference, because the address of `item` outlives the loop in the row and its click
    // handler; a copy would leave both dangling.
    for (ItemEntity& item : GameManager::listItem) {
        if (!PrefUtils::loadItemHave(item.id)) continue;
        GameObject* row = instantiate(world(), rowTemplate, parent);
        if (!row) return;  // the template is missing; instantiate said why
        auto* disp = row->getComponent<ItemDisp>();
        // A template without an ItemDisp would fail the same way for every item, so the useless
        // row is destroyed and the repaint ends after one error.
        if (!disp) {
            LogUtils::error("ItemListView: {} has no ItemDisp", rowTemplate);
            world().destroy(row);
            return;
        }
        disp->setItemEntity(&item);
        Transform& t = row->transform();
        t.setLocalScale({1, 1, 1});
        t.setLocalPosition({0, 0, 0});
        t.setLocalEulerAngles({0, 0, 0});
        if (Image* image = disp->img.get()) image->sprite = ItemResources::sketchImage(item.img);
        if (Button* button = disp->btn.get()) {
            ItemEntity* record = &item;
            const Ref<ItemDragDrop> drag(row->getComponent<ItemDragDrop>());
            // A row without an ItemDragDrop leaves `drag` empty, and then every click counts as a
            // tap.
            button->onClick.connect([self = Ref<ItemListView>(this), record, drag] {
                if (self && !(drag && drag->isDragging())) self->onSelect(*record);
            });
        }
        if (!drag) disp->lockDrag();
    }
}

// Locks the rows that exist now. Rows made by a later repaint follow that call's own `drag`
// argument.
void ItemListView::lockDrag() {
    GameObject* parent = contents.get();
    if (!parent) return;
    for (GameObject* row : parent->children())
        if (auto* disp = row->getComponent<ItemDisp>()) disp->lockDrag();
}

void ItemListView::onSelect(const ItemEntity& e) {
    // findItemHost accepts a null object, so a missing controller, host or panel all end in the
    // one warning below.
    ItemHost* host = findItemHost(mainController.get());
    ItemDetailPanel* panel = host ? host->detailPanel() : nullptr;
    if (!panel) {
        LogUtils::warning("ItemListView: no item detail panel to show {}", e.id);
        return;
    }
    panel->show(e);
}

}  // namespace corvane
