/*
 * Turns queued pointer input into calls on handler components, once per frame in the Input phase.
 * Each event is mapped to screen space and raycast against the UI, and the call goes to the
 * nearest object at or above the hit that has a matching handler. data_ carries the press, drag
 * and hover state from one event to the next, and handlers receive it. Presses that miss the UI
 * are emitted through onWorldPointer instead.
 */
#include "engine/input/EventSystem.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/input/PointerHandlers.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiRaycast.hpp"

namespace corvane {
namespace {

template <class H>
std::vector<Ref<Component>> handlersOn(const GameObject& object) {
    // Collected as Refs before any call, because a handler may destroy components or change the
    // list being read.
    std::vector<Ref<Component>> out;
    for (const auto& c : object.components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) out.push_back(c.get());
    return out;
}

// The first object at or above `start` with an active handler of kind H.
template <class H>
GameObject* handlerTarget(GameObject* start) {
    // A press on a label inside a button thus reaches the button's handler.
    for (GameObject* g = start; g; g = g->parent())
        if (!handlersOn<H>(*g).empty()) return g;
    return nullptr;
}

// Calls every active handler of kind H on `target`; a handler that deactivates or destroys a later
// one keeps it from being called. Returns whether any was called.
template <class H, class Call>
bool execute(GameObject* target, Call call) {
    if (!target) return false;
    bool any = false;
    for (const Ref<Component>& ref : handlersOn<H>(*target)) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        call(*dynamic_cast<H*>(c));
        any = true;
    }
    return any;
}

}  // namespace

void EventSystem::frame(World&, FramePhase phase) {
    if (phase != FramePhase::Input) return;
    pressedThisFrame_ = releasedThisFrame_ = false;
    PointerInput* input = world_.findSubsystem<PointerInput>();
    std::vector<PointerInput::Event> events;
    // Without a PointerInput the list stays empty, so input is not dereferenced below.
    if (input) events = input->take();
    for (const PointerInput::Event& e : events) {
        glm::vec2 at = input->windowToScreen(e.window);
        switch (e.kind) {
            case PointerInput::Kind::Down: pointerDown(at); break;
            case PointerInput::Kind::Move: pointerMove(at); break;
            case PointerInput::Kind::Up: pointerUp(at); break;
            case PointerInput::Kind::Scroll: scroll(e.scroll); break;
        }
    }
    // The UI may have moved under a pointer that did not.
    if (events.empty() && present_) hover(hitAt(data_.position));
}

GameObject* EventSystem::hitAt(glm::vec2 screen) const {
    auto hit = raycastUi(world_, screen);
    return hit ? hit->object : nullptr;
}

// Compares the old and new chains from hit object to root, sending exits first, then enters,
// innermost first. Moving from Panel/A to Panel/B exits A and enters B; Panel is in both chains
// and hears nothing.
void EventSystem::hover(GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = hit; g; g = g->parent()) chain.push_back(g);
    auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& g) {
        return std::find(list.begin(), list.end(), g) != list.end();
    };
    std::vector<Ref<GameObject>> before = std::move(hovered_);
    hovered_ = chain;
    for (const Ref<GameObject>& g : before)
        if (g && !contains(chain, g)) execute<PointerExitHandler>(g.get(), [&](auto& h) { h.onPointerExit(data_); });
    data_.pointerEnter = hit;
    for (const Ref<GameObject>& g : chain)
        if (g && !contains(before, g)) execute<PointerEnterHandler>(g.get(), [&](auto& h) { h.onPointerEnter(data_); });
}

void EventSystem::pointerDown(glm::vec2 at) {
    if (pressed_) pointerUp(data_.position);  // a press without its release: close it first
    // A pointer that was not present has no earlier position to measure from.
    data_.delta = present_ ? at - data_.position : glm::vec2(0);
    data_.position = at;
    present_ = true;
    GameObject* hit = hitAt(at);
    hover(hit);

    pressed_ = true;
    pressedThisFrame_ = true;
    pressOverUi_ = hit != nullptr;
    data_.pressPosition = at;
    data_.eligibleForClick = true;
    data_.dragging = false;
    data_.rawPointerPress = hit;

    GameObject* press = handlerTarget<PointerDownHandler>(hit);
    execute<PointerDownHandler>(press, [&](auto& h) { h.onPointerDown(data_); });
    // Falls back to a click handler, so an object without a down handler can still be clicked. The
    // drag target is looked up separately and may be another object, such as a list around a
    // button.
    data_.pointerPress = press ? press : handlerTarget<PointerClickHandler>(hit);
    data_.pointerDrag = handlerTarget<DragHandler>(hit);

    if (!pressOverUi_) onWorldPointer.emit({WorldPointerEvent::Phase::Down, at});
}

void EventSystem::pointerMove(glm::vec2 at) {
    data_.delta = present_ ? at - data_.position : glm::vec2(0);
    data_.position = at;
    present_ = true;
    // A drag begins before the hover moves on, so that whatever the pointer enters on its way
    // already knows what is being dragged.
    if (pressed_ && data_.pointerDrag && !data_.dragging && glm::length(at - data_.pressPosition) >= dragThreshold) {
        // Distance is measured from the press, not the last move: with a threshold of 10, an
        // offset of (6, 8) begins the drag. dragging is still false during onBeginDrag.
        execute<BeginDragHandler>(data_.pointerDrag.get(), [&](auto& h) { h.onBeginDrag(data_); });
        data_.dragging = true;
        if (data_.pointerPress != data_.pointerDrag) {
            // The drag takes the press over: no click for the object that had it.
            execute<PointerUpHandler>(data_.pointerPress.get(), [&](auto& h) { h.onPointerUp(data_); });
            data_.eligibleForClick = false;
            // Cleared so that pointerUp does not send onPointerUp a second time.
            data_.pointerPress = nullptr;
            data_.rawPointerPress = nullptr;
        }
    }
    hover(hitAt(at));
    if (pressed_ && data_.dragging && data_.delta != glm::vec2(0))
        execute<DragHandler>(data_.pointerDrag.get(), [&](auto& h) { h.onDrag(data_); });
}

void EventSystem::pointerUp(glm::vec2 at) {
    // Brings hover and drag up to the release position first, since the hit below is read from
    // pointerEnter.
    if (!present_ || at != data_.position) pointerMove(at);
    if (!pressed_) return;
    releasedThisFrame_ = true;
    GameObject* hit = data_.pointerEnter.get();

    execute<PointerUpHandler>(data_.pointerPress.get(), [&](auto& h) { h.onPointerUp(data_); });
    // A click needs the release to resolve to the object that took the press; releasing over
    // another button gives none.
    GameObject* clickTarget = handlerTarget<PointerClickHandler>(hit);
    if (data_.eligibleForClick && data_.pointerPress && data_.pointerPress.get() == clickTarget)
        execute<PointerClickHandler>(clickTarget, [&](auto& h) { h.onPointerClick(data_); });
    if (data_.dragging) {
        // The drop target is told before the drag ends, while data_ still describes the drag.
        execute<DropHandler>(handlerTarget<DropHandler>(hit), [&](auto& h) { h.onDrop(data_); });
        execute<EndDragHandler>(data_.pointerDrag.get(), [&](auto& h) { h.onEndDrag(data_); });
    }
    if (!pressOverUi_ && !hit) onWorldPointer.emit({WorldPointerEvent::Phase::Up, at});

    pressed_ = false;
    data_.dragging = false;
    data_.eligibleForClick = false;
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
    data_.pointerDrag = nullptr;
    // Sends exits to everything hovered. With present_ false, frame stops refreshing hover until
    // the next press or move.
    hover(nullptr);
    present_ = false;
}

void EventSystem::scroll(glm::vec2 steps) {
    data_.scrollDelta = steps;
    // An absent pointer has no hover, so its last position is raycast.
    GameObject* hit = present_ ? data_.pointerEnter.get() : hitAt(data_.position);
    execute<ScrollHandler>(handlerTarget<ScrollHandler>(hit), [&](auto& h) { h.onScroll(data_); });
    data_.scrollDelta = {0, 0};
}

bool EventSystem::click(GameObject& object) {
    GameObject* target = handlerTarget<PointerClickHandler>(&object);
    if (!target) return false;
    // A separate event leaves the real pointer's state in data_ alone. No down or up is sent, and
    // outside a screen-space canvas the positions keep their defaults.
    PointerEventData e;
    if (Canvas* canvas = rootCanvasOf(object); canvas && canvas->isScreenSpace())
        e.position = e.pressPosition = canvas->canvasToScreen(uiFrameOf(object).canvasBounds().center());
    e.pointerEnter = e.pointerPress = e.rawPointerPress = &object;
    e.eligibleForClick = true;
    return execute<PointerClickHandler>(target, [&](auto& h) { h.onPointerClick(e); });
}

}  // namespace corvane
