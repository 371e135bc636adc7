// Dragging a finger over the picture during a drawing: in round 2 the frame camera pans against the
// finger, a hundredth of a world unit per pixel, so the player can look around the picture world.
// In round 1 dragging does nothing.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/input/PointerHandlers.hpp"
#include "engine/render/Camera.hpp"

namespace corvane {

class PicutureTouch : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
    CORVANE_COMPONENT(PicutureTouch)
public:
    static constexpr float PIXELS_PER_UNIT = 100;

    Ref<Camera> frameCamera;
    glm::vec2 prevDragPosition{0, 0};
    bool dragEnable = false;

    void reflect(Reflector& r) override;

    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData&) override {}

protected:
    void start() override;
};

}  // namespace corvane
