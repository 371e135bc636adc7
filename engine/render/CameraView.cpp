/*
 * Converts points between world, view, viewport and screen space from one position, rotation and
 * projection. Screen and viewport points differ only by pixelRect, so screen input is rescaled and
 * handed to the viewport methods, while worldToViewportPoint goes through worldToScreenPoint. View
 * depth travels along in z, which is what lets a flat point be turned back into a world point.
 */
#include "engine/render/CameraView.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace corvane {

glm::mat4 CameraView::viewMatrix() const {
    glm::mat4 toWorld = glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation);
    return glm::inverse(toWorld);
}

glm::mat4 CameraView::projectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

glm::vec3 CameraView::worldToView(const glm::vec3& world) const { return glm::inverse(rotation) * (world - position); }

glm::vec3 CameraView::viewToWorld(const glm::vec3& view) const { return position + rotation * view; }

glm::vec3 CameraView::worldToScreenPoint(const glm::vec3& world) const {
    glm::vec4 clip = viewProjection() * glm::vec4(world, 1);
    // Clip w equals view z, so behind the camera it is negative and x and y come out mirrored;
    // check the returned z before using them.
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    glm::vec2 viewport = ndc * 0.5f + 0.5f;
    return {viewportToScreenPoint(viewport), worldToView(world).z};
}

glm::vec3 CameraView::screenToWorldPoint(const glm::vec3& screen) const {
    return viewportToWorldPoint({screenToViewportPoint(glm::vec2(screen)), screen.z});
}

Ray CameraView::screenPointToRay(const glm::vec2& screen) const {
    return viewportPointToRay(screenToViewportPoint(screen));
}

glm::vec3 CameraView::worldToViewportPoint(const glm::vec3& world) const {
    glm::vec3 s = worldToScreenPoint(world);
    return {screenToViewportPoint(glm::vec2(s)), s.z};
}

glm::vec3 CameraView::viewportToWorldPoint(const glm::vec3& viewport) const {
    // Inverse of the projection for a known view depth: clip x = P00 * x, clip w = z.
    glm::mat4 p = projectionMatrix();
    glm::vec2 ndc = glm::vec2(viewport) * 2.f - 1.f;
    float z = viewport.z;
    // With a 90 degree field of view and aspect 1, both divisors are 1, so viewport (1, 0.5) at z
    // 10 becomes view (10, 0, 10).
    return viewToWorld({ndc.x * z / p[0][0], ndc.y * z / p[1][1], z});
}

Ray CameraView::viewportPointToRay(const glm::vec2& viewport) const {
    glm::vec3 onNear = viewportToWorldPoint({viewport, nearClip});
    // nearClip must not be 0, or the point falls on position and the direction has no length.
    return Ray(onNear, onNear - position);
}

glm::vec2 CameraView::screenToViewportPoint(const glm::vec2& screen) const {
    return {(screen.x - pixelRect.x) / pixelRect.z, (screen.y - pixelRect.y) / pixelRect.w};
}

glm::vec2 CameraView::viewportToScreenPoint(const glm::vec2& viewport) const {
    return {pixelRect.x + viewport.x * pixelRect.z, pixelRect.y + viewport.y * pixelRect.w};
}

}  // namespace corvane
