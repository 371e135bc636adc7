/*
 * Gathers quads as plain triangles in memory and streams them to one vertex buffer when flush() is
 * called or the texture changes. The attribute indices 0 to 4 set up here must match the inputs of
 * the shader in use.
 */
#include "backends/sdl/gl/TriangleBatch.hpp"

#include <cstddef>

namespace corvane::sdl {
namespace {

void attribute(GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Records the buffer bound at this moment in the bound vertex array, so both are bound before
    // the first call.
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
    attribute(4, 2, offsetof(Vertex, lit));  // lit, saturation
    glBindVertexArray(0);
    pending_.reserve(6 * 1024);
}

TriangleBatch::~TriangleBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void TriangleBatch::addQuad(GLuint texture, Vertex ll, Vertex lr, Vertex ur, Vertex ul) {
    // Has to run before texture_ changes, because flush() draws with texture_.
    if (texture != texture_) flush();
    texture_ = texture;
    // Two triangles share the diagonal from ll to ur, giving six vertices a quad.
    pending_.insert(pending_.end(), {ll, lr, ur, ll, ur, ul});
}

void TriangleBatch::flush() {
    if (!pending_.empty()) {
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pending_.size() * sizeof(Vertex)), pending_.data(),
                     GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(pending_.size()));
        ++drawCalls_;
        pending_.clear();
    }
}

}  // namespace corvane::sdl
