// The floating copy of a dragged inventory row; see ItemDragDrop.hpp.
#include "game/items/ItemDragDrop.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"

namespace corvane {

// Carries a floating copy of the row's image through a drag and publishes the drag's state in
// GameManager's statics. The start of a drag builds and places the copy, each move repositions it,
// and the end starts a tween back to the row whose last step destroys it; being disabled cuts this
// short at any stage. draggingObject and seqDrag hold the copy and its return flight between these
// calls.
CORVANE_REGISTER_COMPONENT(ItemDragDrop);

Canvas* ItemDragDrop::canvas() {
    // The search by name runs only while canvasTran is empty.
    if (!canvasTran) canvasTran = world().find(CANVAS_NAME);
    Canvas* c = canvasTran ? canvasTran->getComponent<Canvas>() : nullptr;
    if (!c) LogUtils::error("ItemDragDrop: no canvas named {}", CANVAS_NAME);
    return c;
}

void ItemDragDrop::onBeginDrag(PointerEventData& e) {
    dragging_ = true;
    GameManager::drawingState = GameManager::DrawingState::Drawing;
    CreateDragObject();
    placeCopy(e.position);
    GameManager::currentDragItemEntity = itemEntity;
}

void ItemDragDrop::CreateDragObject() {
    // The row was grabbed again while its last copy was still flying back. Killing the flight
    // takes away the callback that would have destroyed that copy, so it is destroyed here.
    if (draggingObject && seqDrag && seqDrag->isPlaying()) {
        seqDrag->kill();
        world().destroy(draggingObject.get());
    }
    Canvas* c = canvas();
    if (!c) return;
    GameObject* copy = world().createObject(std::string(DRAGGING_OBJECT_NAME), &c->gameObject());
    copy->transform().setLocalScale({1, 1, 1});
    copy->addComponent<CanvasGroup>()->blocksRaycasts = false;
    auto* rect = copy->addComponent<RectTransform>();
    auto* image = copy->addComponent<Image>();
    image->setColor(Color::white());
    image->raycastTarget = false;
    GameObject* sketch = gameObject().findChild(SKETCH_IMAGE_NAME);
    if (const Image* source = sketch ? sketch->getComponent<Image>() : nullptr) {
        image->sprite = source->sprite;
        image->material = source->material;
        image->preserveAspect = source->preserveAspect;
        // The copy hangs under the canvas and not in the row, so it gets the sketch's resulting
        // rect size, not its sizeDelta.
        if (const auto* sourceRect = sketch->getComponent<RectTransform>()) rect->sizeDelta = sourceRect->rect().size;
    } else {
        LogUtils::warning("ItemDragDrop: row {} has no {}", gameObject().name(), SKETCH_IMAGE_NAME);
    }
    draggingObject = copy;
}

void ItemDragDrop::placeCopy(glm::vec2 screen) {
    GameObject* copy = draggingObject.get();
    Canvas* c = canvas();
    if (!copy || !c) return;
    // The lift is added in screen pixels, before the conversion to canvas units: with a lift of
    // 100, a pointer at (300, 400) puts the copy at the canvas point for (300, 500).
    const glm::vec2 lifted = screen + glm::vec2(0, GameDefine::DROP_ITEM_Y_HOSEI);
    if (auto* rect = copy->getComponent<RectTransform>()) rect->setCanvasPosition(c->screenToCanvas(lifted));
    glm::vec3 p = copy->transform().localPosition();
    copy->transform().setLocalPosition({p.x, p.y, 0});
}

void ItemDragDrop::onDrag(PointerEventData& e) {
    placeCopy(e.position);
    // The copy is moved even while hidden, so it reappears under the pointer as soon as
    // currentDragItemActive is cleared.
    if (GameObject* copy = draggingObject.get()) copy->setActive(!GameManager::currentDragItemActive);
}

void ItemDragDrop::onDisable() {
    dragging_ = false;
    GameObject* copy = draggingObject.get();
    if (!copy) return;
    // A copy flying back means onEndDrag has already cleared currentDragItemActive; the flag may
    // by now serve another row's drag and is left alone.
    const bool flyingBack = seqDrag && seqDrag->isPlaying();
    if (seqDrag) seqDrag->kill();
    // The end of the drag will not reach a disabled row: its bookkeeping is done here.
    if (!flyingBack) GameManager::currentDragItemActive = false;
    world().destroy(copy);
    draggingObject.reset();
}

void ItemDragDrop::onEndDrag(PointerEventData&) {
    dragging_ = false;
    // The flag must be read before the next line clears it: only a drag released with it unset
    // goes back to Watching.
    if (!GameManager::currentDragItemActive) GameManager::drawingState = GameManager::DrawingState::Watching;
    GameManager::currentDragItemActive = false;
    GameObject* copy = draggingObject.get();
    auto* copyRect = copy ? copy->getComponent<RectTransform>() : nullptr;
    const auto* rowRect = gameObject().getComponent<RectTransform>();
    if (!copyRect || !rowRect) return;
    seqDrag = Sequence::create(&world());
    seqDrag->append(tween::canvasMove(*copyRect, rowRect->canvasPosition(), RETURN_SECONDS));
    // The callback holds this very copy and not draggingObject, which may name a newer copy by the
    // time the flight ends.
    seqDrag->appendCallback([copyRef = Ref<GameObject>(copy)] {
        if (GameObject* g = copyRef.get()) g->world().destroy(g);
    });
}

}  // namespace corvane
