/*
 * Collects quads in a batch and sends them out before a change of matrices, shading or program
 * would alter those still pending. begin(), setShading() and quad() flush by themselves, while
 * limitTo() and scissor() leave that to the caller.
 */
#include "backends/sdl/render/Painter.hpp"

namespace corvane::sdl {

void Painter::begin(const glm::mat4& viewProjection, std::span<const RenderLight> lights) {
    batch_.flush();
    shader_.begin(viewProjection, lights);
    shading_ = ShadingState{};
    plain_.reset();
}

void Painter::setShading(const ShadingState& state) {
    if (state == shading_) return;
    batch_.flush();
    shader_.apply(state);
    shading_ = state;
    plain_.reset();
}

void Painter::quad(GLuint texture, const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4], const Look& look) {
    // The plain program serves only unlit quads at full saturation with no alpha cutoff; one quad
    // at saturation 0.5 among them costs two switches, each with a flush.
    bool plain = !look.lit && look.saturation >= 1 && shading_.alphaCutoff < 0;
    if (plain != plain_) {
        batch_.flush();
        shader_.use(plain);
        plain_ = plain;
    }
    float lit = look.lit ? 1.f : 0.f;
    auto vertex = [&](int i) { return Vertex{corners[i], uvs[i], look.color, look.normal, lit, look.saturation}; };
    batch_.addQuad(texture, vertex(0), vertex(1), vertex(2), vertex(3));
}

void Painter::limitTo(std::optional<PixelBox> box) {
    limit_ = box;
    scissor(std::nullopt);
}

void Painter::scissor(std::optional<PixelBox> box) {
    // With a limit over x 0 to 100, a box over 50 to 150 scissors to 50 to 100.
    if (limit_) box = box ? box->intersect(*limit_) : *limit_;
    if (!box) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Frame pixels become target pixels: x 300 with an origin of 200 is 100. GL rejects negative
    // sizes, hence the max.
    glScissor(box->x - origin_.x, box->y - origin_.y, std::max(box->w, 0), std::max(box->h, 0));
}

}  // namespace corvane::sdl
