// Every graphic of the world's active canvases in the order they are drawn, back to front:
// canvases by ascending sorting order (load order among equals), inside a canvas parents before
// children and earlier siblings before later ones. Renderers draw it; hit tests walk it from the
// front. Canvas units of a world-space canvas are its object's local x and y.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace corvane {

class Canvas;
class Graphic;
class World;

struct UiDrawItem {
    Graphic* graphic;
    Canvas* canvas;            // the root canvas
    UiFrame frame;             // the graphic's rectangle and its map to canvas units
    GroupState groups;         // alpha to multiply in, interactable, blocks raycasts
    std::optional<Rect> clip;  // canvas units; none when no mask applies, empty when masks hide all
};

// Enabled graphics on active objects only.
std::vector<UiDrawItem> collectUiDrawList(const World& world);

}  // namespace corvane
