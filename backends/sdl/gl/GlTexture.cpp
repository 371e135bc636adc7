/*
 * Owns one GL texture name from creation to deletion and keeps a running answer to whether its
 * texels are all opaque. The constructor and upload() both feed that answer through allOpaque(),
 * and moves hand over the name together with its description.
 */
#include "backends/sdl/gl/GlTexture.hpp"

#include <utility>

namespace corvane::sdl {

namespace {

GLenum formatOf(Texels kind) { return kind == Texels::Coverage ? GL_RED : GL_RGBA; }

// Looks at each fourth byte, the alpha, so it must only be given four-byte texels.
bool allOpaque(const std::uint8_t* rgba, std::size_t texels) {
    for (std::size_t i = 0; i < texels; ++i)
        if (rgba[i * 4 + 3] != 255) return false;
    return true;
}

}  // namespace

GlTexture::GlTexture(int width, int height, const std::uint8_t* texels, bool smooth, Texels kind)
    : width_(width),
      height_(height),
      kind_(kind),
      opaque_(texels && kind == Texels::Rgba && allOpaque(texels, static_cast<std::size_t>(width) * height)) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // GL otherwise takes rows as padded to four bytes: a coverage row 5 texels wide would be read
    // as 8 bytes, skewing the image.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLint internal = kind == Texels::Coverage ? GL_R8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, formatOf(kind), GL_UNSIGNED_BYTE, texels);
    if (kind == Texels::Coverage) {
        // Read as white whose alpha is the coverage, like an RGBA glyph, with no shader of its own.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() { release(); }

// The source's id becomes 0, so its destructor deletes nothing.
GlTexture::GlTexture(GlTexture&& other) noexcept
    : id_(std::exchange(other.id_, 0)),
      width_(other.width_),
      height_(other.height_),
      kind_(other.kind_),
      opaque_(other.opaque_) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    if (this != &other) {
        release();
        id_ = std::exchange(other.id_, 0);
        width_ = other.width_;
        height_ = other.height_;
        kind_ = other.kind_;
        opaque_ = other.opaque_;
    }
    return *this;
}

void GlTexture::upload(int x, int y, int w, int h, const std::uint8_t* texels) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, formatOf(kind_), GL_UNSIGNED_BYTE, texels);
    // Can only turn from true to false, since texels outside the rectangle are not looked at
    // again. Coverage textures start false, so the short circuit keeps allOpaque() off their
    // one-byte texels.
    opaque_ = opaque_ && allOpaque(texels, static_cast<std::size_t>(w) * h);
}

void GlTexture::release() {
    if (id_) glDeleteTextures(1, &id_);
    id_ = 0;
}

}  // namespace corvane::sdl
