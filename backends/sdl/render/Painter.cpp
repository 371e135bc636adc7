#include "backends/sdl/render/Painter.hpp"

namespace corvane::sdl {

void Painter::begin(const glm::mat4& viewProjection, std::span<const RenderLight> lights) {
    batch_.flush();
    shader_.begin(viewProjection, lights);
    shading_ = ShadingState{};
}

void Painter::setShading(const ShadingState& state) {
    if (state == shading_) return;
    batch_.flush();
    shader_.apply(state);
    shading_ = state;
}

void Painter::quad(GLuint texture, const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4], const glm::vec4& color,
                   const glm::vec3& normal) {
    batch_.addQuad(texture, {corners[0], uvs[0], color, normal}, {corners[1], uvs[1], color, normal},
                   {corners[2], uvs[2], color, normal}, {corners[3], uvs[3], color, normal});
}

}  // namespace corvane::sdl
