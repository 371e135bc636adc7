// Draws one camera's render list into the bound framebuffer: the clear, then every quad in the
// list's order, lit ones with the frame's lights, masked ones through the stencil (the covering
// masks' shapes are drawn into it first, texels above each mask's alpha cutoff counting as inside).
#pragma once

#include <cstddef>
#include <cstdint>

#include "backends/sdl/image/TextureLibrary.hpp"
#include "backends/sdl/render/DrawMark.hpp"
#include "backends/sdl/render/MaterialLibrary.hpp"
#include "backends/sdl/render/Painter.hpp"
#include "backends/sdl/render/RenderTargets.hpp"
#include "engine/render/RenderList.hpp"

namespace corvane::sdl {

class ScenePass {
public:
    ScenePass(Painter& painter, TextureLibrary& textures, MaterialLibrary& materials, const RenderTargets& targets)
        : painter_(painter), textures_(textures), materials_(materials), targets_(targets) {}

    // Sets the viewport to the camera's pixel rect, clears as the camera says and draws its quads;
    // from quad `from` on without the clear (what lies under it is drawn already), up to `to`; of
    // those only the quads `within` needs (their marks count from the list's first quad).
    void draw(const RenderList& list, size_t from = 0, size_t to = SIZE_MAX, const DrawnWithin& within = {});

private:
    const GlTexture* textureOf(const RenderList& list, const RenderItem& item);
    void useMasks(const RenderList& list, std::uint32_t masks);

    Painter& painter_;
    TextureLibrary& textures_;
    MaterialLibrary& materials_;
    const RenderTargets& targets_;
    std::uint32_t stencilMasks_ = 0;  // which masks the stencil holds now
    GLenum stencilTest_ = 0;          // the stencil comparison in force; 0 when the test is off
};

// The unit quad's corners moved by `model`: lower-left, lower-right, upper-right, upper-left.
void unitQuadCorners(const glm::mat4& model, glm::vec3 (&out)[4]);

}  // namespace corvane::sdl
