// Preview, hit test and drop of a dragged item over the picture; see DropObject.hpp.
#include "game/items/DropObject.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/items/ItemDisp.hpp"
#include "game/items/ItemHost.hpp"
#include "game/items/ItemPicture.hpp"
#include "game/items/ItemResources.hpp"

namespace corvane {

// Follows a dragged item over the picture. Entering creates a hidden preview, update then runs
// hoverStep to place, show or hide it, and leaving or dropping destroys it. Hovering and dropping
// share the lifted point and isObjectHit, so both judge a spot the same way. The dragged item is
// read from GameManager, where hovering also records whether the current spot would take it.
CORVANE_REGISTER_COMPONENT(DropObject);

namespace {

// The finger lifted so that the item sits above it.
glm::vec2 lifted(glm::vec2 screen) { return screen + glm::vec2(0, GameDefine::DROP_ITEM_Y_HOSEI); }

// Tells a drag that began on an object with an ItemDisp from other drags; only the former turns
// the frame red on entering.
bool dragsInventoryRow(const PointerEventData& e) {
    GameObject* dragged = e.pointerDrag.get();
    return dragged && dragged->getComponent<ItemDisp>();
}

}  // namespace

void DropObject::start() {
    // Looked up by name once; host() then asks this object for its ItemHost on each use.
    mainController = world().find(MAIN_CONTROLLER_NAME);
    if (!host()) LogUtils::warning("DropObject: no main scene controller to hand drops to");
}

ItemHost* DropObject::host() { return findItemHost(mainController.get()); }

Camera* DropObject::findFrameCamera(World& world) {
    for (Camera* camera : world.subsystem<RenderRegistry>().cameras())
        if (camera->gameObject().activeInHierarchy() && camera->gameObject().name() == FRAME_CAMERA_NAME) return camera;
    return nullptr;
}

Camera* DropObject::frameCamera() {
    // Searches again only while the reference is empty, so a camera that was absent on an earlier
    // call can still be found. A cached camera is not tested again for being active.
    if (!frameCamera_) frameCamera_ = findFrameCamera(world());
    return frameCamera_.get();
}

bool DropObject::isObjectHit(glm::vec2 posi, RaycastHit& hit) {
    // Cleared first, so a false return never leaves an earlier strike in the caller's hit.
    hit = RaycastHit{};
    Camera* mainCamera = Camera::main(world());
    Camera* frame = frameCamera();
    if (!mainCamera || !frame) {
        LogUtils::warning("DropObject: the hit test needs the main camera and FrameCamera");
        return false;
    }
    const auto onPicture = Physics::raycast(world(), mainCamera->screenPointToRay(posi));
    if (!onPicture) return false;
    const glm::vec2 uv = onPicture->textureCoord;
    // The texture coordinate is a fraction of the picture, scaled here to the frame camera's
    // pixels: (0.5, 0.25) on an 800 by 600 view becomes (400, 150).
    const glm::vec2 frameScreen{uv.x * frame->pixelWidth(), uv.y * frame->pixelHeight()};
    const auto inPicture = Physics::raycast(world(), frame->screenPointToRay(frameScreen));
    if (!inPicture) return false;
    hit = *inPicture;
    return true;
}

void DropObject::tintFrame(const Color& color) {
    ItemHost* h = host();
    if (ColorTarget* frame = h ? h->pictureFrame() : nullptr) frame->setColor(color);
}

void DropObject::destroyPreview() {
    if (GameObject* preview = itemObject.get()) world().destroy(preview);
    itemObject.reset();
}

void DropObject::onPointerEnter(PointerEventData& e) {
    ItemEntity* item = GameManager::currentDragItemEntity;
    if (!e.dragging || !e.pointerDrag || !item) return;
    // Entering again replaces the old preview, so two never stand in the picture together.
    destroyPreview();
    GameObject* preview = instantiate(world(), ItemResources::pictureTemplate(item->pictureTemplate));
    if (!preview) return;  // the template is missing; instantiate said why
    preview->setName(std::string(GameDefine::DROP_ITEM_NAME));
    preview->transform().setLocalPosition({0, 0, 0});
    preview->transform().setLocalEulerAngles({0, 0, 0});
    if (auto* picture = preview->getComponent<ItemPicture>()) {
        picture->setOrder(item->order);
        if (item->orgColor != "1") picture->setColor("draw_alpha");
    } else {
        LogUtils::warning("DropObject: {} has no item picture", item->pictureTemplate);
    }
    // Stays hidden until hoverStep finds a spot that accepts the item. The inactive state is also
    // what makes hoverStep play the pop on first showing.
    preview->setActive(false);
    itemObject = preview;
    dragging = true;
    if (dragsInventoryRow(e)) tintFrame({1, 0, 0, 1});
}

void DropObject::update(float dt) {
    if (!dragging) return;
    ctMovePoint.update(dt);
    if (!ctMovePoint.isTimeout()) return;
    ctMovePoint.reset();
    hoverStep();
}

void DropObject::hoverStep() {
    GameObject* preview = itemObject.get();
    ItemEntity* item = GameManager::currentDragItemEntity;
    RaycastHit hit;
    const glm::vec2 p = lifted(world().subsystem<EventSystem>().pointerPosition());
    // Without a dragged item no ray is cast and spot stays null, which leads to the hiding branch
    // below.
    GameObject* spot = item && isObjectHit(p, hit) ? hit.gameObject() : nullptr;
    if (spot && !item->refusesDropOn(spot->name())) {
        if (preview) {
            // Must be tested before setActive(true) below, so the pop plays only on the change
            // from hidden to shown: from 0 up to 1.2 in 0.2 s, then back to 1 in 0.1 s. Later
            // steps over valid spots just move the preview.
            if (!preview->activeSelf()) {
                preview->transform().setLocalScale({0, 0, 0});
                auto pop = Sequence::create(&world());
                pop->append(tween::scale(preview->transform(), 1.2f, 0.2))
                    .append(tween::scale(preview->transform(), 1.0f, 0.1));
            }
            preview->setActive(true);
            if (auto* picture = preview->getComponent<ItemPicture>()) picture->setPosition(spot->name(), *item);
            preview->transform().setPosition(hit.point);
        }
        GameManager::currentDragItemActive = true;
        return;
    }
    // Hidden rather than destroyed, so the same preview can pop up again when the finger returns
    // to a valid spot.
    if (preview) preview->setActive(false);
    GameManager::currentDragItemActive = false;
}

void DropObject::onPointerExit(PointerEventData&) {
    dragging = false;
    GameManager::currentDragItemActive = false;
    tintFrame(Color::white());
    destroyPreview();
}

void DropObject::onDrop(PointerEventData& e) {
    dragging = false;
    // Preview and red tint go before the checks below, so every early return leaves the picture
    // tidy.
    destroyPreview();
    tintFrame(Color::white());
    const glm::vec2 p = lifted(e.position);
    RaycastHit hit;
    if (!isObjectHit(p, hit)) return;
    GameObject* spot = hit.gameObject();
    if (!spot) return;
    ItemEntity* dragged = GameManager::currentDragItemEntity;
    // The same refusal test as in hoverStep, repeated because the drop takes its own position from
    // the event.
    if (dragged && dragged->refusesDropOn(spot->name())) {
        GameManager::drawingState = GameManager::DrawingState::Not;
        return;
    }
    GameObject* row = e.pointerDrag.get();
    ItemDisp* disp = row ? row->getComponent<ItemDisp>() : nullptr;
    // The item handed over comes from the dragged row itself; GameManager's current item serves
    // only the refusal test above.
    if (!disp || !disp->getItemEntity()) return;
    ItemHost* h = host();
    if (!h) {
        LogUtils::warning("DropObject: no main scene controller takes the drop of {}", disp->getItemEntity()->id);
        return;
    }
    // Reset before the hand-over, so a state set inside drawItem is not overwritten afterwards.
    GameManager::drawingState = GameManager::DrawingState::Not;
    h->drawItem(*disp->getItemEntity(), {p.x, p.y, 0}, hit.point, spot);
}

}  // namespace corvane
