// The lighting model of lit drawables, written once here so that the renderer's shader and the
// tests agree on it. A lit pixel's colour is texture × tint × (ambient + Σ lights), alpha untouched.
// Each light gives colour × intensity × falloff × |N·L| (× cone for spots), where
//   falloff = (1 − (d / range)²)², clamped to 0..1, so it reaches 0 at `range`;
//   cone    = smoothstep(cos(spotAngle / 2), cos(innerSpotAngle / 2), cos of the angle off the axis).
// Sprites are two-sided, hence |N·L|.
#pragma once

#include <cstdint>
#include <span>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Light.hpp"

namespace corvane {

// One light as a frame sees it, in world space.
struct RenderLight {
    const Light* source = nullptr;
    LightType type = LightType::Point;
    glm::vec3 position{0, 0, 0};
    glm::vec3 direction{0, 0, 1};  // spot axis, unit length
    glm::vec3 color{1, 1, 1};      // colour × intensity
    float range = 10;
    float cosOuter = 0;  // cos(spotAngle / 2)
    float cosInner = 0;  // cos(innerSpotAngle / 2), at least cosOuter
    int cullingMask = -1;

    static RenderLight from(const Light& light);
};

// What `light` adds at world `point` on a surface with unit `normal`.
glm::vec3 lightContribution(const RenderLight& light, const glm::vec3& point, const glm::vec3& normal);

// Whether `light` can add anything to the unit quad moved by `model`: some point of it lies nearer
// than the light's range (tested on the quad's bounding sphere, so never wrongly false).
bool reachesQuad(const RenderLight& light, const glm::mat4& model);

// Ambient plus every light of `lights` whose bit is set in `lightBits`.
glm::vec3 illumination(const glm::vec3& ambient, std::span<const RenderLight> lights, std::uint32_t lightBits,
                       const glm::vec3& point, const glm::vec3& normal);

}  // namespace corvane
