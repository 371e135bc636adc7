// The list of held items, one row per item in table order, rebuilt on every repaint. Tapping a row
// shows the item in the main scene's detail panel; with drag on, a row can be dragged into the
// picture. Used by the drawing command panel and by the sketch panel.
#pragma once

#include <string>

#include "engine/core/ComponentRegistry.hpp"
#include "game/items/ItemResources.hpp"

namespace corvane {

class ItemEntity;

class ItemListView : public Component {
    CORVANE_COMPONENT(ItemListView)
public:
    // The direct children of `contents` are the rows.
    Ref<GameObject> contents;
    // The object carrying the main scene's ItemHost (the "MainController" object).
    Ref<GameObject> mainController;
    std::string rowTemplate{ItemResources::ITEM_ROW_TEMPLATE};

    void reflect(Reflector& r) override;

    // Rebuilds the rows from the held items of GameManager::listItem; `drag` false locks every row.
    void repaint(bool drag);
    void lockDrag();
    // Shows `e` in the main scene's detail panel.
    void onSelect(const ItemEntity& e);
};

}  // namespace corvane
