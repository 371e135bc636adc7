// The frame camera's pan by drag; see PicutureTouch.hpp.
#include "game/main/PicutureTouch.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "game/core/PrefUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(PicutureTouch);

void PicutureTouch::reflect(Reflector& r) { r.field("frameCamera", frameCamera); }

// The round is read once, so a change of the saved round takes effect only when a new component
// starts.
void PicutureTouch::start() { dragEnable = PrefUtils::loadRound() == 2; }

void PicutureTouch::onBeginDrag(PointerEventData& e) {
    if (dragEnable) prevDragPosition = e.position;
}

void PicutureTouch::onDrag(PointerEventData& e) {
    Camera* camera = frameCamera.get();
    if (!dragEnable || !camera) return;
    const glm::vec2 delta = (e.position - prevDragPosition) / PIXELS_PER_UNIT;
    Transform& t = camera->transform();
    // Subtracting moves the camera against the finger: a drag of 50 pixels to the right shifts it
    // 0.5 units left. Depth is kept.
    t.setPosition(t.position() - glm::vec3(delta.x, delta.y, 0));
    // Makes the next event add only its own movement, not the whole drag again.
    prevDragPosition = e.position;
}

}  // namespace corvane
