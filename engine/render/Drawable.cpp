/*
 * Exposes the shared drawing settings to a Reflector and keeps the object in its world's
 * RenderRegistry from awake to destruction; an override of awake must call this one, or
 * buildRenderList never reaches it.
 */
#include "engine/render/Drawable.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/render/RenderRegistry.hpp"

namespace corvane {

void Drawable::reflect(Reflector& r) {
    r.field("sortingLayer", sortingLayer);
    r.field("sortingOrder", sortingOrder);
    r.field("lit", lit);
    r.field("maskInteraction", maskInteraction, maskInteractionNames());
    r.field("material", material);
}

void Drawable::awake() { world().subsystem<RenderRegistry>().track(this); }

void Drawable::onDestroy() { world().subsystem<RenderRegistry>().untrack(this); }

}  // namespace corvane
