// An item picture with a frame that can be brought in front of every item (the mirror).
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "game/items/ItemCommon.hpp"

namespace corvane {

class ItemMirrorr : public ItemCommon {
    CORVANE_COMPONENT(ItemMirrorr)
public:
    // Above every item (items use at most ORDER_ITEM_PREVIEW, 3000).
    static constexpr int ORDER_FRAME_FRONT = 5000;

    Ref<SpriteRenderer> frame;

    void reflect(Reflector& r) override;

    void setOrderFrameFront();
};

}  // namespace corvane
