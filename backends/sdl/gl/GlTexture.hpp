// A texture owned by this object: RGBA8, or one coverage byte a texel that shaders read as white
// with that alpha (a quarter of the memory, for glyphs). Rows are given bottom row first, so
// texture coordinate (0, 0) is the image's lower-left corner, as everywhere in the engine.
#pragma once

#include <cstddef>
#include <cstdint>

#include "backends/sdl/gl/Gl.hpp"

namespace corvane::sdl {

enum class Texels { Rgba, Coverage };

class GlTexture {
public:
    GlTexture() = default;
    // `texels` (four bytes a texel, or one for coverage) may be null: contents undefined until
    // uploaded.
    GlTexture(int width, int height, const std::uint8_t* texels, bool smooth = true, Texels kind = Texels::Rgba);
    ~GlTexture();
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool valid() const { return id_ != 0; }
    // Every texel is fully opaque, so that whatever it is drawn over cannot show through.
    bool opaque() const { return opaque_; }

    // Replaces a rectangle of texels; `texels` holds w × h of them, bottom row first.
    void upload(int x, int y, int w, int h, const std::uint8_t* texels);

private:
    void release();

    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
    Texels kind_ = Texels::Rgba;
    bool opaque_ = false;
};

}  // namespace corvane::sdl
