// One row of an inventory list: the item's sketch image and a button that shows its details. The
// row's object also carries the ItemDragDrop that drags the item into the picture.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace corvane {

class ItemEntity;

class ItemDisp : public Component {
    CORVANE_COMPONENT(ItemDisp)
public:
    Ref<Image> img;
    Ref<Button> btn;
    // Points into GameManager::listItem.
    ItemEntity* itemEntity = nullptr;

    void reflect(Reflector& r) override;

    // Also hands the record to the row's drag.
    void setItemEntity(ItemEntity* e);
    // The row's drag stops starting drags.
    void lockDrag();
    ItemEntity* getItemEntity() const { return itemEntity; }
};

}  // namespace corvane
