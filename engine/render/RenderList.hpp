// One camera's frame, decided before any backend draws it: the camera geometry and clear, the
// lights and masks in play, and every quad to draw, already filtered (active, enabled, on a layer
// the camera sees, inside its view) and sorted back to front for transparency: sorting layer, then sorting order,
// then farthest first (view z of the drawable's position), then creation order, then the quad's
// index within its drawable. Every quad is the unit quad (-0.5..0.5 in x and y, z 0) moved by
// `model`; texture coordinate (0, 0) is at its local (-0.5, -0.5) and v runs up the quad.
//
// Strings are views into the components; a list is valid until the world runs its next frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Color.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Lighting.hpp"
#include "engine/render/MaskInteraction.hpp"

namespace corvane {

class Drawable;
class RenderRegistry;
class SpriteMask;

struct RenderItem {
    const Drawable* source = nullptr;
    int part = 0;  // which quad of its drawable (mesh part, particle)
    glm::mat4 model{1};
    glm::vec3 normal{0, 0, -1};      // world normal of the face, for lighting
    std::string_view sprite;         // image resource path; empty draws plain `color`
    std::string_view renderTexture;  // shown instead of the sprite when set
    std::string_view material;
    Color color = Color::white();  // tint, multiplied with the image
    bool lit = false;
    glm::vec3 ambient{0, 0, 0};  // lit items: ambient light on their layer
    std::uint32_t lights = 0;    // lit items: bit i set when RenderList::lights[i] reaches their layer
    MaskInteraction maskInteraction = MaskInteraction::None;
    std::uint32_t masks = 0;  // bit i set when RenderList::masks[i] covers their sorting range
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0;
};

// A mask drawn into the stencil: pixels of its image with alpha above `alphaCutoff` are inside.
struct RenderMask {
    const SpriteMask* source = nullptr;
    glm::mat4 model{1};
    std::string_view sprite;
    float alphaCutoff = 0;
};

struct RenderList {
    static constexpr std::size_t kMaxLights = 8;
    static constexpr std::size_t kMaxMasks = 32;

    const Camera* camera = nullptr;
    CameraView view;
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor = Color::black();
    std::string_view targetTexture;  // empty: the screen
    std::vector<RenderLight> lights;
    std::vector<RenderMask> masks;
    std::vector<RenderItem> items;
};

struct RenderListOptions {
    // Pixel size of an image by resource path (the backend's texture cache); none when unknown.
    // Sprites without an authored size need it; unknown images are drawn one unit square.
    std::function<std::optional<glm::vec2>(std::string_view sprite)> imageSize;
};

// What a drawable needs to lay out its quads.
struct QuadContext {
    const CameraView& view;
    const RenderRegistry& registry;
    const RenderListOptions& options;

    // Pixel size of what a quad shows: the named render texture, else the image.
    glm::vec2 imagePixels(std::string_view sprite, std::string_view renderTexture, float pixelsPerUnit) const;
};

RenderList buildRenderList(const Camera& camera, const RenderListOptions& options = {});

}  // namespace corvane
