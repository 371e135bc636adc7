#include "backends/sdl/gl/TriangleBatch.hpp"

#include <cstddef>

namespace corvane::sdl {
namespace {

void attribute(GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

TriangleBatch::TriangleBatch() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
    attribute(3, 3, offsetof(Vertex, normal));
    attribute(4, 3, offsetof(Vertex, lit));  // lit, saturation, slot
    glBindVertexArray(0);
    pending_.reserve(6 * 1024);
}

TriangleBatch::~TriangleBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

float TriangleBatch::slotFor(GLuint texture) {
    for (int i = 0; i < slotsUsed_; ++i)
        if (textures_[static_cast<size_t>(i)] == texture) return static_cast<float>(i);
    if (slotsUsed_ == kTextureSlots) flush();
    textures_[static_cast<size_t>(slotsUsed_)] = texture;
    return static_cast<float>(slotsUsed_++);
}

void TriangleBatch::addQuad(GLuint texture, Vertex ll, Vertex lr, Vertex ur, Vertex ul) {
    float slot = slotFor(texture);
    ll.slot = lr.slot = ur.slot = ul.slot = slot;
    pending_.insert(pending_.end(), {ll, lr, ur, ll, ur, ul});
}

void TriangleBatch::flush() {
    if (!pending_.empty()) {
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pending_.size() * sizeof(Vertex)), pending_.data(),
                     GL_STREAM_DRAW);
        // Every slot is bound, the unused ones to the first texture: the GL then sees the same
        // sampler set-up at every draw, and llvmpipe compiles one shader variant instead of eight.
        for (int i = 0; i < kTextureSlots; ++i) {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(i));
            glBindTexture(GL_TEXTURE_2D, textures_[static_cast<size_t>(i < slotsUsed_ ? i : 0)]);
        }
        glActiveTexture(GL_TEXTURE0);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(pending_.size()));
        ++drawCalls_;
        pending_.clear();
    }
    slotsUsed_ = 0;
}

}  // namespace corvane::sdl
