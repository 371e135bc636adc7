// Collects textured, coloured triangles of one texture and draws them in one call; a quad of
// another texture draws what was pending first. One texture per draw keeps the fragment shader to
// a single texture read: a software rasteriser runs every branch of a shader that picks among
// several samplers, so it would read them all for every pixel. Whoever changes GL state (program,
// uniforms, blending, stencil) flushes first.
#pragma once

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
    float lit = 0;               // 1: lights reach it
    float saturation = 1;        // 0 greys the texture
};

class TriangleBatch {
public:
    TriangleBatch();
    ~TriangleBatch();
    TriangleBatch(const TriangleBatch&) = delete;
    TriangleBatch& operator=(const TriangleBatch&) = delete;

    // Corners in order lower-left, lower-right, upper-right, upper-left.
    void addQuad(GLuint texture, Vertex ll, Vertex lr, Vertex ur, Vertex ul);
    void flush();

    // Draw calls issued since the last reset (for benchmarks and tests).
    int drawCalls() const { return drawCalls_; }
    void resetStats() { drawCalls_ = 0; }

private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint texture_ = 0;
    std::vector<Vertex> pending_;
    int drawCalls_ = 0;
};

}  // namespace corvane::sdl
