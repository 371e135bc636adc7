// The mirror's frame brought in front; see ItemMirrorr.hpp.
#include "game/items/ItemMirrorr.hpp"

#include "engine/core/Reflector.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(ItemMirrorr);

void ItemMirrorr::reflect(Reflector& r) {
    ItemCommon::reflect(r);
    r.field("frame", frame);
}

void ItemMirrorr::setOrderFrameFront() {
    if (SpriteRenderer* f = frame.get()) f->sortingOrder = ORDER_FRAME_FRONT;
}

}  // namespace corvane
