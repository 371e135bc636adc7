#include "backends/sdl/render/SpriteShader.hpp"

#include <string>

namespace corvane::sdl {
namespace {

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

// The lighting mirrors engine/render/Lighting.cpp term by term.
constexpr const char* kFragment = R"(#version 330 core
const int kMaxLights = 8;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in vec3 vNormal;
flat in vec2 vLook;
uniform sampler2D uTexture;
uniform float uAlphaCutoff;
uniform vec3 uAmbient;
uniform int uLightCount;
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
        for (int i = 0; i < uLightCount; ++i) light += contribution(i, n);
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

}  // namespace

SpriteShader::SpriteShader()
    : program_("sprite", kVertex, kFragment), plain_("sprite-plain", kVertex, kPlainFragment) {}

void SpriteShader::begin(const glm::mat4& viewProjection, std::span<const RenderLight> lights) {
    lights_ = lights;
    plain_.use();
    plain_.set("uViewProjection", viewProjection);
    plain_.set("uTexture", 0);
    program_.use();
    program_.set("uViewProjection", viewProjection);
    program_.set("uTexture", 0);
    apply(ShadingState{});
}

void SpriteShader::use(bool plain) {
    if (plain == plainInUse_) return;
    (plain ? plain_ : program_).use();
    plainInUse_ = plain;
}

void SpriteShader::apply(const ShadingState& state) {
    use(false);
    program_.set("uAlphaCutoff", state.alphaCutoff);
    program_.set("uAmbient", state.ambient);
    int count = 0;
    for (size_t i = 0; i < lights_.size() && i < 32 && count < kMaxLights; ++i) {
        if (!(state.lights & (1u << i))) continue;
        const RenderLight& l = lights_[i];
        std::string at = "[" + std::to_string(count) + "]";
        program_.set("uLightSpot" + at, l.type == LightType::Spot ? 1 : 0);
        program_.set("uLightPosition" + at, l.position);
        program_.set("uLightDirection" + at, l.direction);
        program_.set("uLightColor" + at, l.color);
        program_.set("uLightRange" + at, l.range);
        program_.set("uLightCosOuter" + at, l.cosOuter);
        program_.set("uLightCosInner" + at, l.cosInner);
        ++count;
    }
    program_.set("uLightCount", count);
}

}  // namespace corvane::sdl
