// Turns the world's pointer input into UI events, at the start of every frame.
//
// For each queued event it hit-tests the UI and delivers, to handlers found by walking up from the
// element under the pointer: enter and exit as the pointer crosses elements (also during a drag;
// an element under a group that does not block raycasts is transparent), down, up and click (a
// click needs the release over the object that took the press, and no drag of another object in
// between), and begin-drag, drag and end-drag once the pointer has moved `dragThreshold` pixels
// from the press. Begin-drag reaches the dragged object before any drag and before the hover of
// the move that started it; at release the order is
// up, click, drop (to the element under the pointer), end-drag (to the dragged object), then exit
// from everything, since the finger has left the screen.
//
// World-space tap handling asks whether the press landed on UI (`pressOverUi`) or listens to
// `onWorldPointer`, which hears only presses and releases that no UI element took: a tap that
// lands on UI never reaches the rooms.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/World.hpp"
#include "engine/input/PointerEventData.hpp"
#include "engine/ui/Signal.hpp"

namespace corvane {

struct WorldPointerEvent {
    enum class Phase { Down, Up };
    Phase phase;
    glm::vec2 screenPosition;
};

class EventSystem : public Subsystem {
public:
    explicit EventSystem(World& world) : world_(world) {}

    void frame(World&, FramePhase phase) override;

    // Screen pixels the pointer must travel from the press before a drag begins.
    float dragThreshold = 10;

    Signal<const WorldPointerEvent&> onWorldPointer;

    glm::vec2 pointerPosition() const { return data_.position; }
    bool isPointerDown() const { return pressed_; }
    bool isDragging() const { return data_.dragging; }
    GameObject* draggedObject() const { return data_.dragging ? data_.pointerDrag.get() : nullptr; }
    // The UI element under the pointer as of the last pointer event or frame; none once released.
    GameObject* objectUnderPointer() const { return data_.pointerEnter.get(); }
    bool isPointerOverUI() const { return objectUnderPointer() != nullptr; }
    // A press (or release) was handled this frame; whether the latest press landed on UI.
    bool pressedThisFrame() const { return pressedThisFrame_; }
    bool releasedThisFrame() const { return releasedThisFrame_; }
    bool pressOverUi() const { return pressOverUi_; }
    const PointerEventData& pointer() const { return data_; }

    // Clicks `object` as a tap on it would (the first click handler at or above it), whatever
    // lies over it; false when nothing took the click.
    bool click(GameObject& object);

private:
    void pointerDown(glm::vec2 screen);
    void pointerMove(glm::vec2 screen);
    void pointerUp(glm::vec2 screen);
    void scroll(glm::vec2 steps);
    GameObject* hitAt(glm::vec2 screen) const;
    void hover(GameObject* hit);

    World& world_;
    PointerEventData data_;
    std::vector<Ref<GameObject>> hovered_;  // the hit and everything above it, deepest first
    bool present_ = false;                  // the pointer is on the screen (pressed, or a hovering mouse)
    bool pressed_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool pressOverUi_ = false;
};

}  // namespace corvane
