// An RGBA8 texture owned by this object. Rows are given bottom row first, so texture coordinate
// (0, 0) is the image's lower-left corner, as everywhere in the engine.
#pragma once

#include <cstdint>

#include "backends/sdl/gl/Gl.hpp"

namespace corvane::sdl {

class GlTexture {
public:
    GlTexture() = default;
    // `rgba` may be null (contents undefined until uploaded).
    GlTexture(int width, int height, const std::uint8_t* rgba, bool smooth = true);
    ~GlTexture();
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool valid() const { return id_ != 0; }

    // Replaces a rectangle of texels; `rgba` holds w × h pixels, bottom row first.
    void upload(int x, int y, int w, int h, const std::uint8_t* rgba);

private:
    void release();

    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace corvane::sdl
