/*
 * Ties a camera's settings to its world: it enters the RenderRegistry on awake and leaves on
 * destroy, and that registry is what main() searches and where target textures are looked up by
 * name. Sizes flow from targetSize() through pixelRect() into view(), which the header's matrices
 * and point conversions start from. No geometry is cached, so each call follows the current
 * transform, fields and target size.
 */
#include "engine/render/Camera.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/RenderTexture.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(Camera);

void Camera::reflect(Reflector& r) {
    r.field("fieldOfView", fieldOfView);
    r.field("nearClipPlane", nearClipPlane);
    r.field("farClipPlane", farClipPlane);
    r.field("depth", depth);
    r.field("cullingMask", cullingMask);
    // The names stand in the order of CameraClear's enumerators; keep the two in step.
    r.field("clearFlags", clearFlags, {"SolidColor", "DepthOnly", "Nothing"});
    r.field("backgroundColor", backgroundColor);
    r.field("viewportRect", viewportRect);
    r.field("targetTexture", targetTexture);
}

void Camera::awake() { world().subsystem<RenderRegistry>().track(this); }

void Camera::onDestroy() { world().subsystem<RenderRegistry>().untrack(this); }

Camera* Camera::main(World& world) {
    for (Camera* c : world.subsystem<RenderRegistry>().cameras())
        if (c->isActiveAndEnabled() && c->gameObject().compareTag("MainCamera")) return c;
    return nullptr;
}

glm::ivec2 Camera::targetSize() const {
    if (!targetTexture.empty()) {
        if (RenderTexture* t = world().subsystem<RenderRegistry>().findRenderTexture(targetTexture)) return t->size();
        // One warning per camera: the flag is not reset, even when targetTexture later names
        // another texture.
        if (!warnedMissingTarget_) {
            warnedMissingTarget_ = true;
            Log::warning("Camera \"{}\": render texture \"{}\" not found; drawing to the screen size",
                         gameObject().path(), targetTexture);
        }
    }
    return world().subsystem<RenderSystem>().screenSize();
}

glm::vec4 Camera::pixelRect() const {
    glm::vec2 size = targetSize();
    // A rect of (0.5, 0, 0.5, 1) on a 640 by 1136 target gives (320, 0, 320, 1136).
    return {viewportRect.x * size.x, viewportRect.y * size.y, viewportRect.z * size.x, viewportRect.w * size.y};
}

CameraView Camera::view() const {
    CameraView v;
    v.position = transform().position();
    v.rotation = transform().rotation();
    v.fieldOfView = fieldOfView;
    v.nearClip = nearClipPlane;
    v.farClip = farClipPlane;
    v.pixelRect = pixelRect();
    return v;
}

}  // namespace corvane
