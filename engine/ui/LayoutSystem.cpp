/*
 * Gathers the controllers under each active root canvas into one parents-first list, then walks it
 * backwards to measure and forwards to arrange, finishing x before y so that heights can depend on
 * final widths.
 */
#include "engine/ui/LayoutSystem.hpp"

#include <vector>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasRegistry.hpp"
#include "engine/ui/LayoutController.hpp"
#include "engine/ui/RectTransform.hpp"

namespace corvane {
namespace {

// Both members point into the same component. The reference tells when it has been destroyed, so
// check `usable` before touching the raw `controller`.
struct Entry {
    Ref<Component> component;
    LayoutController* controller;
};

// Controllers of the active objects under `object`, parents first; on one object the self-sizing
// ones first.
void collect(GameObject& object, std::vector<Entry>& out) {
    // An inactive object hides its whole subtree from layout.
    if (!object.activeSelf()) return;
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : object.components())
            if (auto* lc = dynamic_cast<LayoutController*>(c.get());
                lc && c->enabled() && lc->sizesItself() == (pass == 0))
                out.push_back({c.get(), lc});
    for (GameObject* child : object.children()) collect(*child, out);
}

// Checked again before each call, because an earlier controller may have disabled or destroyed
// this one.
bool usable(const Entry& e) { return e.component && e.component->isActiveAndEnabled(); }

}  // namespace

float preferredSizeOf(const GameObject& object, Axis axis) {
    // The first enabled source in component order wins.
    for (const auto& c : object.components())
        if (auto* source = dynamic_cast<const LayoutSource*>(c.get()); source && c->enabled())
            return source->preferredSize(axis);
    return uiFrameOf(object).rect.size[static_cast<int>(axis)];
}

void LayoutSystem::rebuildNow() {
    std::vector<Entry> entries;
    // Nested canvases are reached through their root; starting from them as well would list their
    // controllers twice.
    for (Canvas* canvas : world_.subsystem<CanvasRegistry>().canvases())
        if (canvas->isActiveAndEnabled() && canvas->isRoot()) collect(canvas->gameObject(), entries);
    if (entries.empty()) return;
    for (Axis axis : {Axis::X, Axis::Y}) {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (usable(*it)) it->controller->measureLayout(axis);
        for (const Entry& e : entries)
            if (usable(e)) e.controller->arrangeLayout(axis);
    }
    for (const Entry& e : entries)
        if (usable(e)) e.controller->layoutDone();
}

}  // namespace corvane
