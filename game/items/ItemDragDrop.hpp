// Dragging an inventory row: a floating copy of the row's sketch image follows the finger, lifted
// by DROP_ITEM_Y_HOSEI, above everything on the main canvas ("CanvasMain"), and lets pointer events
// through to the drop area under it. When the drag ends the copy flies back to its row and is gone;
// a row disabled or destroyed before its drag ends (a drop that hides the inventory, a turn the
// picture ends) takes its copy with it, so no copy is ever left floating.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/input/PointerHandlers.hpp"
#include "engine/tween/Sequence.hpp"

namespace corvane {

class Canvas;
class ItemEntity;

class ItemDragDrop : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
    CORVANE_COMPONENT(ItemDragDrop)
public:
    static constexpr std::string_view CANVAS_NAME = "CanvasMain";
    static constexpr std::string_view DRAGGING_OBJECT_NAME = "DraggingObject";
    // The row's child whose image the copy takes.
    static constexpr std::string_view SKETCH_IMAGE_NAME = "ImageDessan";
    static constexpr double RETURN_SECONDS = 0.5;

    // Points into GameManager::listItem; set by ItemDisp::setItemEntity.
    ItemEntity* itemEntity = nullptr;
    SequenceRef seqDrag;
    Ref<GameObject> canvasTran;
    Ref<GameObject> draggingObject;

    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;

    void CreateDragObject();
    // Between the start and the end of a drag of this row; a release that ends a drag over the
    // row is no tap on it.
    bool isDragging() const { return dragging_; }

protected:
    void onDisable() override;

private:
    Canvas* canvas();
    // The copy's pivot onto the lifted pointer position.
    void placeCopy(glm::vec2 screen);

    bool dragging_ = false;
};

}  // namespace corvane
