/*
 * Decides how many pixels each render texture is filmed with and fits its camera's list to them.
 * filmedSizes() takes the largest scale at which the needed screen lists show a texture and turns
 * it into whole pixels; filmAt() then scales the list's viewport to match.
 */
#include "backends/sdl/render/FilmedSizes.hpp"

#include <algorithm>
#include <cmath>

#include "backends/sdl/image/ShownScale.hpp"
#include "backends/sdl/render/SceneMarks.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/render/RenderTexture.hpp"

namespace corvane::sdl {

std::map<std::string_view, glm::ivec2> filmedSizes(const std::vector<RenderList>& lists,
                                                   const std::vector<bool>& needed, const RenderRegistry& registry) {
    std::map<std::string_view, float> scales;
    for (size_t c = 0; c < lists.size(); ++c) {
        if (!needed[c] || !lists[c].targetTexture.empty()) continue;
        for (const RenderItem& item : lists[c].items) {
            if (item.renderTexture.empty()) continue;
            const RenderTexture* texture = registry.findRenderTexture(item.renderTexture);
            if (!texture || texture->width <= 0 || texture->height <= 0) continue;
            float scale = 1;
            if (std::optional<glm::vec2> shown = shownPixels(lists[c], item.model))
                scale = shownScale(std::max(shown->x / static_cast<float>(texture->width),
                                            shown->y / static_cast<float>(texture->height)),
                                   1);
            // A new entry starts at 0, so the first scale replaces it.
            float& largest = scales[item.renderTexture];
            largest = std::max(largest, scale);
        }
    }
    std::map<std::string_view, glm::ivec2> sizes;
    for (const auto& [name, scale] : scales) {
        // Not null, as only names found in the registry got a scale above.
        const glm::ivec2 own = registry.findRenderTexture(name)->size();
        // A thin texture keeps at least one pixel: 400 × 1 at 0.25 rounds to 100 × 0 and becomes
        // 100 × 1.
        sizes[name] = glm::max(glm::ivec2(glm::round(glm::vec2(own) * scale)), glm::ivec2(1));
    }
    return sizes;
}

// Changes the list in place, so it must run only once per list; a second call would scale the
// viewport again.
void filmAt(RenderList& list, glm::ivec2 own, glm::ivec2 filmed) {
    if (own == filmed || own.x <= 0 || own.y <= 0) return;
    const glm::vec2 s = glm::vec2(filmed) / glm::vec2(own);
    glm::vec4& r = list.view.pixelRect;
    r = {r.x * s.x, r.y * s.y, r.z * s.x, r.w * s.y};
}

}  // namespace corvane::sdl
