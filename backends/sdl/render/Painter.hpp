// The drawing state shared by every pass of a frame: the sprite program, the triangle batch and
// the current shading, flushed only when the shading actually changes.
#pragma once

#include <optional>
#include <span>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "backends/sdl/gl/TriangleBatch.hpp"
#include "backends/sdl/render/PixelBox.hpp"
#include "backends/sdl/render/SpriteShader.hpp"

namespace corvane::sdl {

class Painter {
public:
    Painter() = default;

    bool valid() const { return shader_.valid(); }

    // Starts drawing with new matrices and lights (flushes what was pending).
    void begin(const glm::mat4& viewProjection, std::span<const RenderLight> lights = {});
    void setShading(const ShadingState& state);
    // The most lights a quad of this frame is lit by.
    void expectLights(int lights) { shader_.expect(lights); }
    const ShadingState& shading() const { return shading_; }

    struct Look {
        glm::vec4 color{1, 1, 1, 1};
        glm::vec3 normal{0, 0, -1};
        bool lit = false;
        float saturation = 1;
    };
    // A quad with corners lower-left, lower-right, upper-right, upper-left.
    void quad(GLuint texture, const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4], const Look& look);
    void flush() { batch_.flush(); }

    TriangleBatch& batch() { return batch_; }

    // Where the bound target's pixel (0, 0) lies in the frame the boxes and viewports are given in:
    // a layer that keeps only part of the frame.
    void setOrigin(glm::ivec2 origin) { origin_ = origin; }
    // The viewport, in the frame's pixels.
    void viewport(int x, int y, int w, int h) const { glViewport(x - origin_.x, y - origin_.y, w, h); }

    // Keeps every later draw and clear inside `box` (none: the whole target) until changed.
    void limitTo(std::optional<PixelBox> box);
    // Scissors to `box` within the limit; none leaves the limit alone. Flush first.
    void scissor(std::optional<PixelBox> box);

private:
    SpriteShader shader_;
    TriangleBatch batch_;
    ShadingState shading_;
    std::optional<bool> plain_;  // the pending quads draw with the plain program; none: not chosen yet
    std::optional<PixelBox> limit_;
    glm::ivec2 origin_{0, 0};
};

}  // namespace corvane::sdl
