/*
 * Holds the GLSL of the sprite programs and decides which one is current. begin() and apply() only
 * record the pass and its shading; use() turns that record into a current program with its
 * uniforms, so the order is begin(), apply() where the default shading will not do, then use()
 * before drawing. Lit programs are built on demand and kept in lit_ by their number of slots.
 * begun_ numbers the passes, which lets a program take the matrix once per pass however often it
 * is switched to.
 */
#include "backends/sdl/render/SpriteShader.hpp"

#include <algorithm>
#include <string>

namespace corvane::sdl {
namespace {

// Positions arrive already moved by their model, so one matrix serves the whole pass and vWorld
// can go straight to the lighting. Both fragment shaders are linked with this one; the plain one
// leaves the outputs it has no use for unread.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec2 aLook;  // lit, saturation
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out vec3 vNormal;
flat out vec2 vLook;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    vNormal = aNormal;
    vLook = aLook;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The lighting mirrors engine/render/Lighting.cpp term by term. Built once per number of lights
// (kLightCount is defined ahead of it): a software rasteriser runs a loop over a uniform count, and
// reads arrays at a varying index, lane by lane; with a constant count it runs straight code.
constexpr const char* kFragment = R"(
const int kMaxLights = 8;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in vec3 vNormal;
flat in vec2 vLook;
uniform sampler2D uTexture;
uniform float uAlphaCutoff;
uniform vec3 uAmbient;
uniform int uLightSpot[kMaxLights];
uniform vec3 uLightPosition[kMaxLights];
uniform vec3 uLightDirection[kMaxLights];
uniform vec3 uLightColor[kMaxLights];
uniform float uLightRange[kMaxLights];
uniform float uLightCosOuter[kMaxLights];
uniform float uLightCosInner[kMaxLights];
out vec4 fragColor;

vec3 contribution(int i, vec3 n) {
    float range = uLightRange[i];
    if (range <= 0.0) return vec3(0.0);
    vec3 toLight = uLightPosition[i] - vWorld;
    float d = length(toLight);
    if (d >= range) return vec3(0.0);
    float ratio = d / range;
    float falloff = (1.0 - ratio * ratio) * (1.0 - ratio * ratio);
    vec3 l = d > 1e-6 ? toLight / d : -n;
    float lambert = abs(dot(n, l));
    float cone = 1.0;
    if (uLightSpot[i] != 0) {
        float c = dot(uLightDirection[i], -l);
        float lo = uLightCosOuter[i], hi = uLightCosInner[i];
        if (hi <= lo) {
            cone = c >= lo ? 1.0 : 0.0;
        } else {
            float t = clamp((c - lo) / (hi - lo), 0.0, 1.0);
            cone = t * t * (3.0 - 2.0 * t);
        }
    }
    return uLightColor[i] * (falloff * lambert * cone);
}

void main() {
    vec4 texel = texture(uTexture, vUv);
    float saturation = vLook.y;
    if (saturation < 1.0) {
        float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
        texel.rgb = mix(vec3(grey), texel.rgb, saturation);
    }
    vec4 color = texel * vColor;
    if (color.a <= uAlphaCutoff) discard;
    if (vLook.x > 0.5) {
        vec3 n = normalize(vNormal);
        vec3 light = uAmbient;
        for (int i = 0; i < kLightCount; ++i) light += contribution(i, n);
        color.rgb *= light;
    }
    fragColor = color;
}
)";

// What most quads need: the texel times the tint, nothing else. A software rasteriser pays for every
// instruction of a shader at every pixel, whichever branches the quad takes.
constexpr const char* kPlainFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// The uniform names of each light slot, made once.
struct LightUniforms {
    std::string spot, position, direction, color, range, cosOuter, cosInner;
};
const std::array<LightUniforms, SpriteShader::kMaxLights>& lightUniforms() {
    // A local static: the names are put together on the first call and stay valid from then on, so
    // no strings are built per draw.
    static const auto names = [] {
        std::array<LightUniforms, SpriteShader::kMaxLights> all;
        for (size_t i = 0; i < all.size(); ++i) {
            auto named = [i](const char* base) {
                // GL's name for one element of a uniform array: "uLightColor" with i = 2 gives
                // "uLightColor[2]".
                std::string name(base);
                name += '[';
                name += std::to_string(i);
                name += ']';
                return name;
            };
            // Filled by position: the order must follow the fields of LightUniforms. All seven are
            // strings, so a swapped pair would still compile.
            all[i] = {named("uLightSpot"),  named("uLightPosition"), named("uLightDirection"), named("uLightColor"),
                      named("uLightRange"), named("uLightCosOuter"), named("uLightCosInner")};
        }
        return all;
    }();
    return names;
}

// #version has to come first in a shader and kLightCount before the loop that uses it, which is
// why kFragment carries neither. With 0 lights the loop never runs and only the ambient is left.
std::string litFragment(int lights) {
    return "#version 330 core\nconst int kLightCount = " + std::to_string(lights) + ";\n" + kFragment;
}

}  // namespace

SpriteShader::SpriteShader() : plain_("sprite-plain", kVertex, kPlainFragment) {}

// Answers for the plain program alone, the one that exists from construction on.
bool SpriteShader::valid() const { return plain_.valid(); }

// `lights` must lie in 0..kMaxLights, as it indexes lit_. With 2 lights, 5 expected and nothing
// built, this builds the five-slot program; a later call for 3 finds that one and sets `slots` to
// 5, while a call for 6 builds another.
ShaderProgram& SpriteShader::lit(int lights, int& slots) {
    // The smallest one made that has enough slots: the rest are set to reach nothing.
    for (int n = lights; n <= kMaxLights; ++n) {
        if (lit_[static_cast<size_t>(n)]) {
            slots = n;
            return *lit_[static_cast<size_t>(n)];
        }
    }
    // Never fewer than this draw needs, even when expect() was given less or was not called.
    slots = std::max(lights, expected_);
    auto& program = lit_[static_cast<size_t>(slots)];
    program = std::make_unique<ShaderProgram>("sprite-lit-" + std::to_string(slots), kVertex, litFragment(slots));
    return *program;
}

// The clamp matters because lit() uses expected_ as an index into lit_, whose last entry is
// kMaxLights.
void SpriteShader::expect(int lights) { expected_ = std::clamp(lights, 0, kMaxLights); }

void SpriteShader::begin(const glm::mat4& viewProjection, std::span<const RenderLight> lights) {
    // Only a view is kept: the caller's lights must stay alive and in place as long as use(false)
    // may be called in this pass.
    lights_ = lights;
    viewProjection_ = viewProjection;
    // Counted up before any use in the pass, so the zeros that begunFor_ starts with never pass
    // for the current one.
    ++begun_;
    state_ = ShadingState{};
    stateApplied_ = false;
    // Forgetting the program makes the next use() bind one again, whatever was made current
    // between passes.
    inUse_ = nullptr;
}

void SpriteShader::apply(const ShadingState& state) {
    state_ = state;
    stateApplied_ = false;
}

void SpriteShader::use(bool plain) {
    if (plain) {
        if (inUse_ != &plain_) makeCurrent(plain_, plainBegunFor_);
        return;
    }
    // Nothing to do only if a full program is current and already has this state. After a plain
    // draw this falls through and sets everything again, even with the state unchanged.
    if (inUse_ != &plain_ && inUse_ && stateApplied_) return;
    std::array<const RenderLight*, kMaxLights> shining{};
    int count = 0;
    // Packs the lights whose bits are set into the first slots, in list order: bits 1, 2 and 4
    // fill slots 0, 1 and 2. The mask has 32 bits, so later lights cannot be named and a longer
    // shift would be undefined; past kMaxLights the remaining bits are ignored.
    for (size_t i = 0; i < lights_.size() && i < 32 && count < kMaxLights; ++i)
        if (state_.lights & (1u << i)) shining[static_cast<size_t>(count++)] = &lights_[i];
    int slots = 0;
    ShaderProgram& program = lit(count, slots);
    // Indexed by the slots of the program found, not by `count`: two lights served by a five-slot
    // program use entry 5.
    makeCurrent(program, begunFor_[static_cast<size_t>(slots)]);
    program.set("uAlphaCutoff", state_.alphaCutoff);
    program.set("uAmbient", state_.ambient);
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        const RenderLight& l = *shining[i];
        const LightUniforms& u = lightUniforms()[i];
        program.set(u.spot, l.type == LightType::Spot ? 1 : 0);
        program.set(u.position, l.position);
        program.set(u.direction, l.direction);
        program.set(u.color, l.color);
        program.set(u.range, l.range);
        program.set(u.cosOuter, l.cosOuter);
        program.set(u.cosInner, l.cosInner);
    }
    // Spare slots may still hold lights of an earlier state. A range of 0 makes contribution()
    // return before it reads the slot's other values, so those can stay as they are.
    for (size_t i = static_cast<size_t>(count); i < static_cast<size_t>(slots); ++i)
        program.set(lightUniforms()[i].range, 0.f);
    stateApplied_ = true;
}

// `begunFor` must be the entry that belongs to `program`, since the pass number is written back
// through it. Shading uniforms are left to use().
void SpriteShader::makeCurrent(ShaderProgram& program, std::uint64_t& begunFor) {
    program.use();
    inUse_ = &program;
    // A program first used since begin() has not seen this pass's matrix yet.
    if (begunFor != begun_) {
        program.set("uViewProjection", viewProjection_);
        program.set("uTexture", 0);
        begunFor = begun_;
    }
}

}  // namespace corvane::sdl
