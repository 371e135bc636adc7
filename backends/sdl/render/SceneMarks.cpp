/*
 * Reduces a render list to hashes and pixel boxes that can be compared between frames.
 * addListRest() hashes what affects the whole camera rectangle, and sceneMarks() gives each quad
 * an identity, a look and the box from quadPixels(). Both quadPixels() and shownPixels() rest on
 * the same projection of the unit quad, and each has its own answer for a corner behind the
 * camera.
 */
#include "backends/sdl/render/SceneMarks.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

namespace corvane::sdl {

void addListRest(LookHash& hash, const RenderList& list) {
    const CameraView& v = list.view;
    hash.add(v.position).add(glm::vec4(v.rotation.x, v.rotation.y, v.rotation.z, v.rotation.w));
    hash.add(v.fieldOfView).add(v.nearClip).add(v.farClip).add(v.pixelRect);
    hash.add(static_cast<std::uint64_t>(list.clearFlags)).add(list.backgroundColor.vec()).add(list.targetTexture);
    // The count goes in before the entries, so a light added or removed changes the hash even
    // before its values do.
    hash.add(static_cast<std::uint64_t>(list.lights.size()));
    for (const RenderLight& l : list.lights) {
        hash.add(static_cast<std::uint64_t>(l.type)).add(l.position).add(l.direction).add(l.color);
        hash.add(l.range).add(l.cosOuter).add(l.cosInner).add(static_cast<std::uint64_t>(l.cullingMask));
    }
    hash.add(static_cast<std::uint64_t>(list.masks.size()));
    for (const RenderMask& m : list.masks) hash.add(m.model).add(m.sprite).add(m.alphaCutoff);
}

namespace {

// The unit quad's corners moved by `model`, in normalised device coordinates (lower-left,
// lower-right, upper-right, upper-left); none when one lies behind the camera.
std::optional<std::array<glm::vec2, 4>> projectedCorners(const RenderList& list, const glm::mat4& model) {
    constexpr glm::vec4 local[4] = {{-0.5f, -0.5f, 0, 1}, {0.5f, -0.5f, 0, 1}, {0.5f, 0.5f, 0, 1}, {-0.5f, 0.5f, 0, 1}};
    const glm::mat4 toClip = list.view.viewProjection() * model;
    std::array<glm::vec2, 4> ndc;
    for (size_t i = 0; i < 4; ++i) {
        glm::vec4 clip = toClip * local[i];
        // Dividing by a w of zero or less would give a meaningless or mirrored point. Written as a
        // negated test, it turns away NaN as well.
        if (!(clip.w > 1e-6f)) return std::nullopt;
        ndc[i] = glm::vec2(clip) / clip.w;
    }
    return ndc;
}

}  // namespace

std::optional<glm::vec2> shownPixels(const RenderList& list, const glm::mat4& model) {
    auto ndc = projectedCorners(list, model);
    if (!ndc) return std::nullopt;
    // Device coordinates span 2 units across the rectangle, so half its size converts lengths: an
    // edge 0.5 long in a rectangle 800 wide is 200 pixels.
    const glm::vec2 half = glm::vec2(list.view.pixelRect.z, list.view.pixelRect.w) * 0.5f;
    auto length = [&](int a, int b) { return glm::length(((*ndc)[b] - (*ndc)[a]) * half); };
    // Perspective can make opposite edges differ in length, so the longer of each pair counts.
    return glm::vec2(std::max(length(0, 1), length(3, 2)), std::max(length(0, 3), length(1, 2)));
}

PixelBox quadPixels(const RenderList& list, const glm::mat4& model) {
    const glm::vec4& r = list.view.pixelRect;
    const PixelBox rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.z), static_cast<int>(r.w)};
    auto corners = projectedCorners(list, model);
    if (!corners) return rect;
    // These start at the opposite ends of the clamped range, so the first corner replaces both.
    glm::vec2 lo(2), hi(-2);
    for (const glm::vec2& corner : *corners) {
        // Far outside the rectangle is as good as its edge, and keeps the pixels in range.
        glm::vec2 ndc = glm::clamp(corner, glm::vec2(-2), glm::vec2(2));
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    }
    auto pixel = [&](glm::vec2 ndc) { return glm::vec2(r.x, r.y) + (ndc * 0.5f + 0.5f) * glm::vec2(r.z, r.w); };
    glm::vec2 a = pixel(lo), b = pixel(hi);
    // Rounding outward plus one pixel keeps edge pixels inside. For a rectangle at x 100, 800
    // wide, corners from -0.5 to 0.25 lie at 300 to 600, giving x0 = 299 and x1 = 601.
    int x0 = static_cast<int>(std::floor(a.x)) - 1, y0 = static_cast<int>(std::floor(a.y)) - 1;
    int x1 = static_cast<int>(std::ceil(b.x)) + 1, y1 = static_cast<int>(std::ceil(b.y)) + 1;
    // A quad wholly outside the rectangle ends up with an empty box.
    return PixelBox{x0, y0, x1 - x0, y1 - y0}.intersect(rect);
}

std::vector<DrawMark> sceneMarks(const RenderList& list, const FilmedTextures& filmed) {
    std::vector<DrawMark> marks;
    marks.reserve(list.items.size());
    for (const RenderItem& item : list.items) {
        LookHash look;
        look.add(item.model).add(item.normal).add(item.sprite).add(item.renderTexture).add(item.material);
        if (!item.renderTexture.empty()) {
            auto it = filmed.find(item.renderTexture);
            // The name alone would stay the same when the picture behind it changes, so the
            // texture's content hash is added, or 0 if it was not filmed this frame.
            look.add(it != filmed.end() ? it->second : 0);
        }
        look.add(item.color.vec()).add(static_cast<std::uint64_t>(item.lit)).add(item.ambient);
        look.add(static_cast<std::uint64_t>(item.lights)).add(static_cast<std::uint64_t>(item.maskInteraction));
        look.add(static_cast<std::uint64_t>(item.masks));
        // Identity is kept apart from look, so a quad that moves or changes colour still has the
        // same identity. The source's address is only hashed here, never followed.
        LookHash who;
        who.add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(item.source)));
        who.add(static_cast<std::uint64_t>(item.part));
        marks.push_back({who.value(), look.value(), quadPixels(list, item.model), {}});
    }
    return marks;
}

}  // namespace corvane::sdl
