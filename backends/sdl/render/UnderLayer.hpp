// The frame's pixels after its first few marks (the quads at the bottom of the screen cameras'
// lists), kept in a texture. While those marks stay as they were, a box drawn again starts from the
// kept pixels and draws only what lies above them: a spinning wheel over a lit room pays for the
// wheel, not for the room under it. The layer is made once the first changing mark has stayed the
// same for two frames running, so a frame that changes at its bottom every time never pays for
// making it. It keeps only a region of the frame: the boxes drawn again so far, rounded out to the
// rasteriser's tiles; a box outside it has the layer made again, over both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "backends/sdl/gl/Framebuffer.hpp"
#include "backends/sdl/render/DrawMark.hpp"
#include "backends/sdl/render/PixelBox.hpp"

namespace corvane::sdl {

class UnderLayer {
public:
    // How many of a frame's first marks the kept layer holds, given the hash of what changes the
    // whole frame at once (as FrameDamage takes it), for the pixels of `needed`; 0 when it holds
    // nothing of this frame there.
    size_t holds(std::uint64_t rest, std::span<const DrawMark> marks, const PixelBox& needed) const;
    // Whether a layer of the first `count` marks is worth making now; told each partial frame where
    // its first change is, it is once that has stayed put.
    bool worthMaking(size_t count);
    // The region of a frame of `size` a layer made now keeps, to hold the pixels of `needed`.
    PixelBox regionFor(const PixelBox& needed, glm::ivec2 size) const;
    // The framebuffer to make the layer of `region` in, with a stencil when what it draws has
    // masks; none when it cannot be had.
    Framebuffer* target(const PixelBox& region, bool stencil);
    // The layer of `region` (of a frame of `frameSize`) now holds `marks`, a frame's first ones.
    void made(std::uint64_t rest, std::span<const DrawMark> marks, const PixelBox& region, glm::ivec2 frameSize);
    const GlTexture* texture() const { return framebuffer_ ? &framebuffer_->color() : nullptr; }
    // The frame's pixels the texture holds.
    const PixelBox& region() const { return region_; }
    // It holds nothing of any frame to come.
    void forget();

private:
    std::unique_ptr<Framebuffer> framebuffer_;
    std::uint64_t rest_ = 0;
    std::vector<DrawMark> marks_;
    PixelBox region_;
    glm::ivec2 frameSize_{0, 0};  // of the frame the region lies in
    bool kept_ = false;
    size_t lastFirstChange_ = 0;
};

}  // namespace corvane::sdl
