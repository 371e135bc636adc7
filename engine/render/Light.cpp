/*
 * Exposes a light's settings to a Reflector and lists the light in its world's RenderRegistry,
 * from which buildRenderList copies it each frame. The registry holds plain pointers, so onDestroy
 * must take this one out.
 */
#include "engine/render/Light.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/render/RenderRegistry.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(Light);

void Light::reflect(Reflector& r) {
    r.field("lightType", type, {"Point", "Spot"});  // "type" names the component in scene files
    r.field("color", color_);
    r.field("intensity", intensity);
    r.field("range", range);
    r.field("spotAngle", spotAngle);
    r.field("innerSpotAngle", innerSpotAngle);
    r.field("cullingMask", cullingMask);
}

void Light::awake() { world().subsystem<RenderRegistry>().track(this); }

void Light::onDestroy() { world().subsystem<RenderRegistry>().untrack(this); }

}  // namespace corvane
