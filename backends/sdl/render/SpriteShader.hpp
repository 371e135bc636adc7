// The program everything is drawn with: texture × tint, greyed by the vertex's saturation
// (materials), lit where the vertex says so (ambient plus point and spot lights, the engine's
// lighting model), optionally discarding texels at or below an alpha cutoff (mask shapes). One
// texture per draw, read once per pixel. It is built, when first needed, with room for as many lights
// as the frame's quads have at most, and serves quads with fewer (the other slots reach nothing):
// a software rasteriser pays for every slot at every pixel, and each program built stays resident.
// Quads that need none of that (unlit, full colour, no cutoff) draw with a plain variant that only
// tints the texel.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "backends/sdl/gl/ShaderProgram.hpp"
#include "engine/render/Lighting.hpp"

namespace corvane::sdl {

// Everything the shader reads besides the vertices; draws with equal states share a batch.
struct ShadingState {
    float alphaCutoff = -1;      // below 0: keep every texel
    glm::vec3 ambient{0, 0, 0};  // for lit vertices
    std::uint32_t lights = 0;    // for lit vertices: bits into the frame's light list

    bool operator==(const ShadingState&) const = default;
};

class SpriteShader {
public:
    static constexpr int kMaxLights = 8;

    SpriteShader();
    bool valid() const;

    // Starts a pass with `viewProjection` and the lights of this frame, the default shading.
    void begin(const glm::mat4& viewProjection, std::span<const RenderLight> lights);
    // The full program's shading from the next use(false) on.
    void apply(const ShadingState& state);
    // Makes the plain or the full program current. The full one is only built for a draw that
    // needs it: a pass of plain quads never pays for a program it does not run.
    void use(bool plain);
    // The most lights a quad of this frame has: a full program built from now on has room for
    // that many, so that one program serves the whole frame.
    void expect(int lights);

private:
    // A full program with room for `lights` lights; `slots` is how many it has.
    ShaderProgram& lit(int lights, int& slots);
    void makeCurrent(ShaderProgram& program, std::uint64_t& begunFor);

    ShaderProgram plain_;
    std::array<std::unique_ptr<ShaderProgram>, kMaxLights + 1> lit_;
    std::array<std::uint64_t, kMaxLights + 1> begunFor_{};  // the pass each one's matrix is from
    std::uint64_t plainBegunFor_ = 0;
    glm::mat4 viewProjection_{1};
    std::uint64_t begun_ = 0;
    int expected_ = 0;
    std::span<const RenderLight> lights_;
    ShadingState state_;
    bool stateApplied_ = false;  // state_ is in the current full program's uniforms
    const ShaderProgram* inUse_ = nullptr;
};

}  // namespace corvane::sdl
