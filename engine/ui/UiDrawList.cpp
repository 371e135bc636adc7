/*
 * Flattens the canvases' object trees into one list in drawing order. Root canvases are gathered
 * and sorted, then each is walked depth first, carrying the frame, group state and clip down.
 * Groups and clip are passed by value, so what one branch adds does not reach its siblings.
 */
#include "engine/ui/UiDrawList.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasRegistry.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectMask.hpp"

namespace corvane {
namespace {

struct Walk {
    Canvas* canvas;
    std::vector<UiDrawItem>& out;

    void visit(const GameObject& object, const UiFrame& frame, GroupState groups, std::optional<Rect> clip) {
        groups.apply(object);
        if (auto* mask = object.getComponent<RectMask>(); mask && mask->enabled()) {
            Rect bounds = frame.canvasBounds();
            // Masks that do not overlap give a zero-sized clip, because an empty optional would
            // mean unclipped. The mask also clips graphics on its own object.
            clip = clip ? clip->intersect(bounds).value_or(Rect{bounds.min, {0, 0}}) : bounds;
        }
        for (Graphic* g : object.getComponents<Graphic>())
            if (g->enabled()) out.push_back({g, canvas, frame, groups, clip});
        for (GameObject* child : object.children())
            if (child->activeSelf() && !child->isDestroying()) visit(*child, childUiFrame(frame, *child), groups, clip);
    }
};

}  // namespace

std::vector<UiDrawItem> collectUiDrawList(const World& world) {
    std::vector<Canvas*> canvases;
    if (const auto* registry = world.findSubsystem<CanvasRegistry>())
        for (Canvas* c : registry->canvases())
            if (c->enabled() && c->isRoot() && c->gameObject().liveAndActiveInHierarchy()) canvases.push_back(c);
    // Stable, so canvases with equal sorting order keep the registry's order.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<UiDrawItem> out;
    for (Canvas* canvas : canvases) {
        const GameObject& root = canvas->gameObject();
        // visit applies the root's own groups, so the walk starts from the state above it.
        GroupState above = root.parent() ? groupStateOf(*root.parent()) : GroupState{};
        Walk{canvas, out}.visit(root, uiFrameOf(root), above, std::nullopt);
    }
    return out;
}

}  // namespace corvane
