/*
 * Puts the light in its world's RenderRegistry on awake and takes it out on destroy, and hands its
 * three settings by name to a Reflector.
 */
#include "engine/render/AmbientLight.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/render/RenderRegistry.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(AmbientLight);

void AmbientLight::reflect(Reflector& r) {
    r.field("color", color_);
    r.field("intensity", intensity);
    r.field("cullingMask", cullingMask);
}

void AmbientLight::awake() { world().subsystem<RenderRegistry>().track(this); }

void AmbientLight::onDestroy() { world().subsystem<RenderRegistry>().untrack(this); }

}  // namespace corvane
