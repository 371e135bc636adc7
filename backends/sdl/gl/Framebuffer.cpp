/*
 * Builds an offscreen render target from a colour texture and an optional depth-stencil
 * renderbuffer, and records whether GL accepts the combination. Construction ends with framebuffer
 * 0 bound, so drawing into the target starts with bind().
 */
#include "backends/sdl/gl/Framebuffer.hpp"

#include <string>

#include "engine/log/Log.hpp"

namespace corvane::sdl {

Framebuffer::Framebuffer(int width, int height, bool stencil) : color_(width, height, nullptr) {
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
    // A software rasteriser keeps it in memory, four bytes a pixel, whether masks use it or not.
    if (stencil) {
        glGenRenderbuffers(1, &depthStencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    complete_ = status == GL_FRAMEBUFFER_COMPLETE;
    if (!complete_) Log::error("offscreen framebuffer {}x{} is incomplete (status {})", width, height, status);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Framebuffer::~Framebuffer() {
    // The body runs before color_ is destroyed, so the framebuffer goes before the texture
    // attached to it.
    if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
}

void Framebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // The viewport is context state, not framebuffer state, so whoever binds another target next
    // has to set its own.
    glViewport(0, 0, width(), height());
}

}  // namespace corvane::sdl
