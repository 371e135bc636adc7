// The drop area over the picture. While an inventory row is dragged over it, a preview of the item
// stands in the picture world on the spot under the (lifted) finger, found by two rays: from the
// main camera onto the picture's surface, then from "FrameCamera" through the texture coordinate
// struck there into the picture world. Spots named in the item's noHitList are refused. A drop on a
// valid spot hands the item to the main scene (ItemHost::drawItem).
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/input/PointerHandlers.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/render/Camera.hpp"
#include "game/util/CountTimer.hpp"

namespace corvane {

class ItemEntity;
class ItemHost;

class DropObject : public Component, public PointerEnterHandler, public PointerExitHandler, public DropHandler {
    CORVANE_COMPONENT(DropObject)
public:
    static constexpr std::string_view MAIN_CONTROLLER_NAME = "MainController";
    static constexpr std::string_view FRAME_CAMERA_NAME = "FrameCamera";
    // The hover test runs at most once a frame and once every 0.01 s.
    static constexpr float HOVER_PERIOD = 0.01f;

    // The object carrying the main scene's ItemHost, found when the area starts.
    Ref<GameObject> mainController;
    Ref<GameObject> itemObject;
    bool dragging = false;
    CountTimer ctMovePoint{HOVER_PERIOD};

    void onPointerEnter(PointerEventData& e) override;
    void onPointerExit(PointerEventData& e) override;
    void onDrop(PointerEventData& e) override;

    // The two rays for the screen point `posi`; on true `hit` is what the second one struck.
    bool isObjectHit(glm::vec2 posi, RaycastHit& hit);
    // The active camera named FRAME_CAMERA_NAME, which films the picture world; none without one.
    static Camera* findFrameCamera(World& world);

protected:
    void start() override;
    void update(float dt) override;

private:
    void hoverStep();
    void destroyPreview();
    void tintFrame(const Color& color);
    ItemHost* host();
    Camera* frameCamera();

    Ref<Camera> frameCamera_;
};

}  // namespace corvane
