#include "backends/sdl/render/ScenePass.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "backends/sdl/render/SceneMarks.hpp"

namespace corvane::sdl {
namespace {

constexpr glm::vec2 kUnitUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

glm::vec4 multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void unitQuadCorners(const glm::mat4& model, glm::vec3 (&out)[4]) {
    constexpr glm::vec4 local[4] = {{-0.5f, -0.5f, 0, 1}, {0.5f, -0.5f, 0, 1}, {0.5f, 0.5f, 0, 1}, {-0.5f, 0.5f, 0, 1}};
    for (int i = 0; i < 4; ++i) out[i] = glm::vec3(model * local[i]);
}

const GlTexture* ScenePass::textureOf(const RenderList& list, const RenderItem& item) {
    if (!item.renderTexture.empty()) return targets_.texture(item.renderTexture);
    // Pictures of a room seen in depth are decoded no larger than they are shown.
    if (!item.sprite.empty()) return textures_.get(item.sprite, shownPixels(list, item.model));
    return &textures_.white();
}

void ScenePass::useMasks(const RenderList& list, std::uint32_t masks) {
    if (masks == stencilMasks_) return;
    painter_.flush();
    ShadingState kept = painter_.shading();
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);  // the stencil is written only while its test is on
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (size_t i = 0; i < list.masks.size() && i < 32; ++i) {
        if (!(masks & (1u << i))) continue;
        const RenderMask& mask = list.masks[i];
        const GlTexture* texture = mask.sprite.empty() ? &textures_.white() : textures_.get(mask.sprite);
        if (!texture) continue;  // a mask whose image is missing covers nothing
        ShadingState shape;
        shape.alphaCutoff = mask.alphaCutoff;
        painter_.setShading(shape);
        glm::vec3 corners[4];
        unitQuadCorners(mask.model, corners);
        painter_.quad(texture->id(), corners, kUnitUvs, Painter::Look{});
    }
    painter_.flush();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilMask(0x00);
    glDisable(GL_STENCIL_TEST);
    stencilTest_ = 0;
    painter_.setShading(kept);
    stencilMasks_ = masks;
}

void ScenePass::draw(const RenderList& list, size_t from, size_t to, const DrawnWithin& within) {
    const glm::vec4& rect = list.view.pixelRect;
    GLint x = static_cast<GLint>(rect.x), y = static_cast<GLint>(rect.y);
    GLsizei w = static_cast<GLsizei>(rect.z), h = static_cast<GLsizei>(rect.w);
    if (w <= 0 || h <= 0) return;
    painter_.viewport(x, y, w, h);
    painter_.scissor(PixelBox{x, y, w, h});
    // Nothing tests depth, and the stencil is cleared when masks are first drawn into it: only the
    // colour is cleared, which a software rasteriser pays for pixel by pixel.
    if (from == 0 && list.clearFlags == CameraClear::SolidColor) {
        const Color& c = list.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    stencilMasks_ = 0;

    painter_.begin(list.view.viewProjection(), list.lights);
    stencilTest_ = 0;
    to = std::min(to, list.items.size());
    for (size_t i = from; i < to; ++i) {
        if (!within.needs(i)) continue;
        const RenderItem& item = list.items[i];
        const MaterialLook& look = materials_.look(item.material);
        // A quad that would blend nothing in costs a software rasteriser its whole area.
        if (item.color.a * look.color.a <= 0) continue;
        const GlTexture* texture = textureOf(list, item);
        if (!texture) continue;
        bool masked = item.maskInteraction != MaskInteraction::None && item.masks != 0;
        GLenum test = !masked ? 0 : item.maskInteraction == MaskInteraction::VisibleInsideMask ? GL_EQUAL : GL_NOTEQUAL;
        if (masked) useMasks(list, item.masks);
        if (test != stencilTest_) {
            painter_.flush();
            if (test) {
                glEnable(GL_STENCIL_TEST);
                glStencilFunc(test, 1, 0xFF);
            } else {
                glDisable(GL_STENCIL_TEST);
            }
            stencilTest_ = test;
        }
        // Unlit quads ignore the lighting uniforms, so they keep whatever lighting is set.
        if (item.lit) painter_.setShading({-1, item.ambient, item.lights});
        glm::vec3 corners[4];
        unitQuadCorners(item.model, corners);
        Painter::Look quadLook;
        quadLook.color = multiply(item.color, look.color);
        quadLook.normal = glm::length(item.normal) > 0 ? glm::normalize(item.normal) : glm::vec3(0, 0, -1);
        quadLook.lit = item.lit;
        quadLook.saturation = look.saturation;
        painter_.quad(texture->id(), corners, kUnitUvs, quadLook);
    }
    painter_.flush();
    if (stencilTest_) glDisable(GL_STENCIL_TEST);
    painter_.scissor(std::nullopt);
}

}  // namespace corvane::sdl
