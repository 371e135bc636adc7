// Collects textured, coloured triangles and draws them in as few calls as possible: up to
// kTextureSlots different textures share one draw (each vertex names its slot), so sprites sorted
// for transparency still batch when their images alternate. Whoever changes GL state (program,
// uniforms, blending, stencil) flushes first.
#pragma once

#include <array>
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
    float slot = 0;              // filled in by the batch
};

class TriangleBatch {
public:
    static constexpr int kTextureSlots = 8;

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
    float slotFor(GLuint texture);

    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    std::array<GLuint, kTextureSlots> textures_{};
    int slotsUsed_ = 0;
    std::vector<Vertex> pending_;
    int drawCalls_ = 0;
};

}  // namespace corvane::sdl
