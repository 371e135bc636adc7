#include "backends/sdl/gl/TriangleBatch.hpp"

#include <cstddef>

namespace corvane::sdl {

TriangleBatch::TriangleBatch() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glBindVertexArray(0);
    pending_.reserve(6 * 512);
}

TriangleBatch::~TriangleBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void TriangleBatch::switchTexture(GLuint texture) {
    if (texture != texture_ && !pending_.empty()) flush();
    texture_ = texture;
}

void TriangleBatch::addTriangles(GLuint texture, std::span<const Vertex> vertices) {
    switchTexture(texture);
    pending_.insert(pending_.end(), vertices.begin(), vertices.end());
}

void TriangleBatch::addQuad(GLuint texture, const Vertex& ll, const Vertex& lr, const Vertex& ur, const Vertex& ul) {
    switchTexture(texture);
    pending_.insert(pending_.end(), {ll, lr, ur, ll, ur, ul});
}

void TriangleBatch::flush() {
    if (pending_.empty()) return;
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

}  // namespace corvane::sdl
