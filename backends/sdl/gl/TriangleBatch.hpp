// Collects textured, coloured triangles and draws them in as few calls as possible: consecutive
// triangles with the same texture share one draw. Whoever changes GL state (program, uniforms,
// blending, stencil) flushes first.
#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "backends/sdl/gl/Gl.hpp"

namespace corvane::sdl {

struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
    glm::vec3 normal{0, 0, -1};  // world normal, for lighting
};

class TriangleBatch {
public:
    TriangleBatch();
    ~TriangleBatch();
    TriangleBatch(const TriangleBatch&) = delete;
    TriangleBatch& operator=(const TriangleBatch&) = delete;

    // Three vertices per triangle.
    void addTriangles(GLuint texture, std::span<const Vertex> vertices);
    // Corners in order lower-left, lower-right, upper-right, upper-left.
    void addQuad(GLuint texture, const Vertex& ll, const Vertex& lr, const Vertex& ur, const Vertex& ul);
    void flush();

    // Draw calls issued since the last reset (for benchmarks and tests).
    int drawCalls() const { return drawCalls_; }
    void resetStats() { drawCalls_ = 0; }

private:
    void switchTexture(GLuint texture);

    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint texture_ = 0;
    std::vector<Vertex> pending_;
    int drawCalls_ = 0;
};

}  // namespace corvane::sdl
