/*
 * Turns light components into per-frame values and computes what they add to a surface.
 * RenderLight::from does the work that is the same for every point, such as scaling the colour and
 * taking the cone's cosines; lightContribution then evaluates one light at one point, and
 * illumination sums the lights chosen by a bit mask. reachesQuad is the cheap test that tells
 * whether a light matters to a quad at all.
 */
#include "engine/render/Lighting.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.hpp"

namespace corvane {

RenderLight RenderLight::from(const Light& light) {
    RenderLight out;
    out.source = &light;
    out.type = light.type;
    out.position = light.transform().position();
    out.direction = light.transform().forward();
    Color c = light.color();
    out.color = glm::vec3(c.r, c.g, c.b) * light.intensity;
    out.range = light.range;
    float outer = std::clamp(light.spotAngle, 0.f, 180.f);
    // Limiting inner to outer keeps cosInner at or above cosOuter, since cosine falls as the half
    // angle grows: 60 degrees outer gives cos 30 = 0.866, 21.8 inner gives cos 10.9 = 0.982.
    float inner = std::clamp(light.innerSpotAngle, 0.f, outer);
    out.cosOuter = std::cos(glm::radians(outer) * 0.5f);
    out.cosInner = std::cos(glm::radians(inner) * 0.5f);
    out.cullingMask = light.cullingMask;
    return out;
}

bool reachesQuad(const RenderLight& light, const glm::mat4& model) {
    if (light.range <= 0) return false;
    const glm::vec3 centre(model[3]);
    // The quad's corners are its centre ± half of each edge vector.
    const glm::vec3 halfX(model[0] * 0.5f), halfY(model[1] * 0.5f);
    // A skewed model makes the two diagonals unequal, so the longer one sets the radius.
    const float radius = std::max(glm::length(halfX + halfY), glm::length(halfX - halfY));
    return glm::length(light.position - centre) < light.range + radius;
}

glm::vec3 lightContribution(const RenderLight& light, const glm::vec3& point, const glm::vec3& normal) {
    if (light.range <= 0) return glm::vec3(0);
    glm::vec3 toLight = light.position - point;
    float d = glm::length(toLight);
    if (d >= light.range) return glm::vec3(0);
    float ratio = d / light.range;
    // Halfway to the range, ratio is 0.5 and falloff is 0.75 squared, 0.5625.
    float falloff = (1 - ratio * ratio) * (1 - ratio * ratio);
    // At the light itself every direction is the light's direction.
    glm::vec3 l = d > 1e-6f ? toLight / d : -normal;
    float lambert = std::fabs(glm::dot(normal, l));
    float cone = 1;
    if (light.type == LightType::Spot) {
        float c = glm::dot(light.direction, -l);
        // With equal cosines the blend below would divide by zero, so the cone gets a hard edge
        // instead.
        if (light.cosInner <= light.cosOuter) {
            cone = c >= light.cosOuter ? 1.f : 0.f;
        } else {
            float t = std::clamp((c - light.cosOuter) / (light.cosInner - light.cosOuter), 0.f, 1.f);
            cone = t * t * (3 - 2 * t);
        }
    }
    return light.color * (falloff * lambert * cone);
}

glm::vec3 illumination(const glm::vec3& ambient, std::span<const RenderLight> lights, std::uint32_t lightBits,
                       const glm::vec3& point, const glm::vec3& normal) {
    glm::vec3 sum = ambient;
    // Stops at 32 because shifting a 32-bit value by 32 or more is undefined.
    for (std::size_t i = 0; i < lights.size() && i < 32; ++i)
        if (lightBits & (1u << i)) sum += lightContribution(lights[i], point, normal);
    return sum;
}

}  // namespace corvane
