/*
 * Enrols each waking canvas for the layout and drawing passes, and answers where a canvas stands
 * in the hierarchy and in the window.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/CanvasRegistry.hpp"
#include "engine/ui/LayoutSystem.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(Canvas);

void Canvas::reflect(Reflector& r) {
    r.field("renderMode", renderMode, {"ScreenSpace", "WorldSpace"});
    r.field("sortingOrder", sortingOrder);
    r.field("referenceResolution", referenceResolution);
}

void Canvas::awake() {
    // Called for its effect alone: asking for the subsystem gives the world its layout pass.
    world().subsystem<LayoutSystem>();
    world().subsystem<CanvasRegistry>().enrol(*this);
}

bool Canvas::isRoot() const {
    // The search starts at the parent so that this canvas does not count as its own ancestor.
    GameObject* parent = gameObject().parent();
    return !parent || !parent->getComponentInParent<Canvas>();
}

Letterbox Canvas::letterbox() const {
    return Letterbox(referenceResolution, glm::vec2(world().subsystem<RenderSystem>().screenSize()));
}

Canvas* rootCanvasOf(const GameObject& object) {
    // Overwritten at each canvas on the way up, so the last one found is the outermost.
    Canvas* found = nullptr;
    for (const GameObject* g = &object; g; g = g->parent())
        if (Canvas* c = g->getComponent<Canvas>()) found = c;
    return found;
}

}  // namespace corvane
