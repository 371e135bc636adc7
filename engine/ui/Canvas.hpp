// The root of a UI tree. A screen-space canvas covers the window: its reference rectangle
// (640 × 1136 portrait unless authored otherwise) is letterboxed into the window, and canvases are
// drawn and hit-tested in ascending sorting order. A world-space canvas is placed in the 3D scene
// by its Transform (balloons over the picture); its rectangle comes from its RectTransform and it
// takes no pointer input. A canvas inside another canvas is an ordinary element of its parent.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Letterbox.hpp"

namespace corvane {

enum class CanvasRenderMode { ScreenSpace, WorldSpace };

class Canvas : public Component {
    CORVANE_COMPONENT(Canvas)
public:
    static constexpr glm::vec2 kReferenceResolution{640, 1136};

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    int sortingOrder = 0;
    glm::vec2 referenceResolution = kReferenceResolution;

    void reflect(Reflector& r) override;

    bool isScreenSpace() const { return renderMode == CanvasRenderMode::ScreenSpace; }
    // No canvas above it in the hierarchy.
    bool isRoot() const;
    // The canvas's place in the world's current window.
    Letterbox letterbox() const;
    glm::vec2 screenToCanvas(glm::vec2 screen) const { return letterbox().screenToCanvas(screen); }
    glm::vec2 canvasToScreen(glm::vec2 canvas) const { return letterbox().canvasToScreen(canvas); }

protected:
    // A world with UI gets its layout pass.
    void awake() override;
};

// The outermost canvas above `object` (itself included); none outside any canvas.
Canvas* rootCanvasOf(const GameObject& object);

}  // namespace corvane
