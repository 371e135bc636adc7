// The geometry of one camera for one frame: where it stands, how it projects and which pixels of
// its target it covers. The renderer draws with exactly these matrices, and every conversion
// between world, screen and viewport points goes through them.
//
// Conventions:
// - Camera space is left-handed like the world: x right, y up, z forward (the camera looks down +z).
// - The projection is a left-handed perspective with clip w = view z and NDC z in -1..1.
// - Screen points are in pixels of the camera's target (the window or a render texture), origin at
//   the bottom-left corner, x right, y up. A screen point's z is the distance in front of the camera
//   along its forward axis; negative behind it.
// - Viewport points are 0..1 over the camera's viewport rect, (0, 0) bottom-left, z as above.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/physics/Ray.hpp"

namespace corvane {

struct CameraView {
    glm::vec3 position{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    glm::vec4 pixelRect{0, 0, 640, 1136};  // x, y, width, height in target pixels

    float aspect() const { return pixelRect.w > 0 ? pixelRect.z / pixelRect.w : 1.f; }
    glm::vec3 forward() const { return rotation * glm::vec3(0, 0, 1); }

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }

    glm::vec3 worldToView(const glm::vec3& world) const;
    glm::vec3 viewToWorld(const glm::vec3& view) const;

    // A point on the camera plane (z 0) has no screen point; its x and y are then not finite.
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    // The world point that shows at screen (x, y) at distance z in front of the camera.
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
    // From the near plane through screen (x, y), away from the camera.
    Ray screenPointToRay(const glm::vec2& screen) const;

    glm::vec3 worldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 viewportToWorldPoint(const glm::vec3& viewport) const;
    Ray viewportPointToRay(const glm::vec2& viewport) const;

    glm::vec2 screenToViewportPoint(const glm::vec2& screen) const;
    glm::vec2 viewportToScreenPoint(const glm::vec2& viewport) const;
};

}  // namespace corvane
