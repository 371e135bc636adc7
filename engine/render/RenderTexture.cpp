/*
 * Registers the component and keeps RenderRegistry informed of it from awake until destruction.
 */
#include "engine/render/RenderTexture.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/render/RenderRegistry.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(RenderTexture);

void RenderTexture::reflect(Reflector& r) {
    r.field("name", name);
    r.field("width", width);
    r.field("height", height);
}

void RenderTexture::awake() { world().subsystem<RenderRegistry>().track(this); }

// Must mirror awake: the registry was handed a plain pointer to this object.
void RenderTexture::onDestroy() { world().subsystem<RenderRegistry>().untrack(this); }

}  // namespace corvane
