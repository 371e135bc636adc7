// An offscreen framebuffer: an RGBA colour texture (sampled by sprites that show it) and, when what
// is drawn into it has masks, a depth-stencil buffer, so that they work inside it as on the screen.
#pragma once

#include "backends/sdl/gl/GlTexture.hpp"

namespace corvane::sdl {

class Framebuffer {
public:
    Framebuffer(int width, int height, bool stencil = true);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    bool complete() const { return complete_; }
    int width() const { return color_.width(); }
    int height() const { return color_.height(); }
    const GlTexture& color() const { return color_; }
    GLuint id() const { return fbo_; }
    bool hasStencil() const { return depthStencil_ != 0; }

    void bind() const;

private:
    GlTexture color_;
    GLuint fbo_ = 0;
    GLuint depthStencil_ = 0;
    bool complete_ = false;
};

}  // namespace corvane::sdl
