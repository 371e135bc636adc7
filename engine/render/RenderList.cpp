/*
 * Collects what one camera draws into a sorted RenderList. buildRenderList gathers lights and
 * masks first, because the bits on each item are indices into those two vectors. Each drawable
 * then appends its quads, which are culled against the view and stamped with the drawable's
 * lighting, mask and sorting values. Once every item is known, lights that touch no lit quad are
 * removed and the bits renumbered, and the items are sorted last.
 */
#include "engine/render/RenderList.hpp"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/AmbientLight.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SpriteMask.hpp"

namespace corvane {

// A render texture name that finds no active texture does not fall back to the sprite. The final
// fallback of pixelsPerUnit pixels a side measures one unit: 100 pixels at 100 per unit.
glm::vec2 QuadContext::imagePixels(std::string_view sprite, std::string_view renderTexture, float pixelsPerUnit) const {
    if (!renderTexture.empty()) {
        if (RenderTexture* t = registry.findRenderTexture(renderTexture)) return glm::vec2(t->size());
    } else if (!sprite.empty() && options.imageSize) {
        if (auto size = options.imageSize(sprite)) return *size;
    }
    return glm::vec2(pixelsPerUnit > 0 ? pixelsPerUnit : 1.f);
}

namespace {

// A light too far from every lit quad of the list adds nothing to any of them, but each pixel lit
// would still pay for it: it is left out of the list, and the lit quads' bits follow.
void dropLightsReachingNothing(RenderList& list) {
    // Bit i is set once light i reaches some lit quad; the test below skips lights already set, so
    // each light is measured only until its first hit.
    std::uint32_t reaching = 0;
    for (const RenderItem& item : list.items) {
        if (!item.lit) continue;
        for (std::size_t i = 0; i < list.lights.size(); ++i)
            if ((item.lights & ~reaching & (1u << i)) && reachesQuad(list.lights[i], item.model)) reaching |= 1u << i;
    }
    // Three lights give (1 << 3) - 1 = 7, one bit for each.
    std::uint32_t all = list.lights.empty() ? 0 : (1u << list.lights.size()) - 1;  // at most eight
    if (reaching == all) return;
    std::vector<RenderLight> kept;
    // Maps old light positions to new ones. If lights 0 and 2 of three are kept, newIndex is 0, 1,
    // 1, and an item's bits 101 become 011; the entry of the dropped light is never read, since
    // its bit is masked out by reaching.
    std::array<int, RenderList::kMaxLights> newIndex{};
    for (std::size_t i = 0; i < list.lights.size(); ++i) {
        newIndex[i] = static_cast<int>(kept.size());
        if (reaching & (1u << i)) kept.push_back(list.lights[i]);
    }
    for (RenderItem& item : list.items) {
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < list.lights.size(); ++i)
            if (item.lights & reaching & (1u << i)) bits |= 1u << newIndex[i];
        item.lights = bits;
    }
    // Replaced last, because the loop above still counts through the old positions.
    list.lights = std::move(kept);
}

bool drawnBy(const Component& c, const Camera& camera) {
    return c.isActiveAndEnabled() && camera.seesLayer(c.gameObject().layer());
}

// Ambient lights are summed straight into a colour, so they use no light bits and do not count
// towards kMaxLights.
glm::vec3 ambientOn(const RenderRegistry& registry, int layer) {
    glm::vec3 sum(0);
    for (const AmbientLight* a : registry.ambientLights())
        if (a->isActiveAndEnabled() && layerInMask(layer, a->cullingMask)) {
            Color c = a->color();
            sum += glm::vec3(c.r, c.g, c.b) * a->intensity;
        }
    return sum;
}

// Whether the unit quad moved by `model` lies wholly beyond one side of the camera's frustum (in
// clip space, where each side is a plane through the corners' homogeneous coordinates).
bool outsideView(const glm::mat4& viewProjection, const glm::mat4& model) {
    constexpr glm::vec4 local[4] = {{-0.5f, -0.5f, 0, 1}, {0.5f, -0.5f, 0, 1}, {0.5f, 0.5f, 0, 1}, {-0.5f, 0.5f, 0, 1}};
    glm::mat4 toClip = viewProjection * model;
    // Each counter holds how many corners lie beyond that side. The quad is rejected only when all
    // four are beyond the same one: a quad wider than the view, with two corners past the left and
    // two past the right, is kept. Comparing with w instead of dividing by it keeps the test valid
    // for corners behind the camera.
    int left = 0, right = 0, below = 0, above = 0, near = 0, far = 0;
    for (const glm::vec4& corner : local) {
        glm::vec4 c = toClip * corner;
        left += c.x < -c.w;
        right += c.x > c.w;
        below += c.y < -c.w;
        above += c.y > c.w;
        near += c.z < -c.w;
        far += c.z > c.w;
    }
    return left == 4 || right == 4 || below == 4 || above == 4 || near == 4 || far == 4;
}

}  // namespace

RenderList buildRenderList(const Camera& camera, const RenderListOptions& options) {
    const RenderRegistry& registry = camera.world().subsystem<RenderRegistry>();
    RenderList list;
    list.camera = &camera;
    list.view = camera.view();
    list.clearFlags = camera.clearFlags;
    list.backgroundColor = camera.backgroundColor;
    list.targetTexture = camera.targetTexture;
    QuadContext context{list.view, registry, options};

    for (const Light* light : registry.lights()) {
        // The first eight qualifying lights in registry order win; how near they are plays no
        // part.
        if (list.lights.size() == RenderList::kMaxLights) break;
        if (light->isActiveAndEnabled() && light->intensity > 0 && (light->cullingMask & camera.cullingMask) != 0)
            list.lights.push_back(RenderLight::from(*light));
    }
    for (const SpriteMask* mask : registry.masks()) {
        // The limit matches the 32 bits of RenderItem::masks.
        if (list.masks.size() == RenderList::kMaxMasks) break;
        if (!drawnBy(*mask, camera)) continue;
        glm::vec2 pixels = context.imagePixels(mask->sprite, {}, mask->quad.pixelsPerUnit);
        list.masks.push_back({mask, mask->transform().localToWorldMatrix() * mask->quad.localMatrix(pixels),
                              mask->sprite, mask->alphaCutoff});
    }

    const glm::mat4 viewProjection = list.view.viewProjection();
    for (const Drawable* drawable : registry.drawables()) {
        if (!drawnBy(*drawable, camera)) continue;
        // Items from here on belong to this drawable; the culling, the mask rejection and the
        // stamping below touch only that range.
        std::size_t first = list.items.size();
        drawable->appendQuads(context, list.items);
        // What the camera cannot see is not drawn, and its image need not be loaded.
        list.items.erase(
            std::remove_if(list.items.begin() + static_cast<std::ptrdiff_t>(first), list.items.end(),
                           [&](const RenderItem& item) { return outsideView(viewProjection, item.model); }),
            list.items.end());
        if (list.items.size() == first) continue;
        int layer = drawable->gameObject().layer();
        // One depth, taken at the object's position, serves all its quads, so an emitter's
        // particles are ordered by part and not by their own distance.
        float depth = list.view.worldToView(drawable->transform().position()).z;

        std::uint32_t lightBits = 0;
        glm::vec3 ambient(0);
        if (drawable->lit) {
            // Bits are chosen by layer alone here; distance is considered later, in
            // dropLightsReachingNothing.
            for (std::size_t i = 0; i < list.lights.size(); ++i)
                if (layerInMask(layer, list.lights[i].cullingMask)) lightBits |= 1u << i;
            ambient = ambientOn(registry, layer);
        }
        // Stays 0 for drawables that ignore masks. With VisibleOutsideMask, 0 means no mask hides
        // any of it, so it is kept.
        std::uint32_t maskBits = 0;
        if (drawable->maskInteraction != MaskInteraction::None)
            for (std::size_t i = 0; i < list.masks.size(); ++i)
                if (list.masks[i].source->covers(drawable->sortingLayer, drawable->sortingOrder)) maskBits |= 1u << i;
        // Visible only inside masks, with none covering it: nothing to draw.
        if (drawable->maskInteraction == MaskInteraction::VisibleInsideMask && maskBits == 0) {
            list.items.resize(first);
            continue;
        }
        for (std::size_t i = first; i < list.items.size(); ++i) {
            RenderItem& item = list.items[i];
            item.lit = drawable->lit;
            item.ambient = ambient;
            item.lights = lightBits;
            item.maskInteraction = drawable->maskInteraction;
            item.masks = maskBits;
            item.sortingLayer = drawable->sortingLayer;
            item.sortingOrder = drawable->sortingOrder;
            item.depth = depth;
        }
    }

    // Needs the complete item list: a light judged earlier might still reach a quad added
    // afterwards.
    dropLightsReachingNothing(list);
    std::stable_sort(list.items.begin(), list.items.end(), [](const RenderItem& a, const RenderItem& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        // Drawables at equal depth need a fixed order, or overlapping transparent quads could swap
        // between frames.
        if (a.source != b.source) return a.source->instanceId() < b.source->instanceId();
        return a.part < b.part;
    });
    return list;
}

}  // namespace corvane
