/*
 * Answers the two registry queries that need more than a plain list, checking at each call which
 * components are active. Neither changes the tracked lists: cameras are filtered and sorted in a
 * copy.
 */
#include "engine/render/RenderRegistry.hpp"

#include <algorithm>

#include "engine/render/Camera.hpp"
#include "engine/render/RenderTexture.hpp"

namespace corvane {

std::vector<Camera*> RenderRegistry::camerasInRenderOrder() const {
    std::vector<Camera*> out;
    for (Camera* c : cameras_)
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        bool aTexture = !a->targetTexture.empty(), bTexture = !b->targetTexture.empty();
        if (aTexture != bTexture) return aTexture;
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->instanceId() < b->instanceId();
    });
    return out;
}

RenderTexture* RenderRegistry::findRenderTexture(std::string_view name) const {
    for (RenderTexture* t : renderTextures_)
        if (t->name == name && t->gameObject().liveAndActiveInHierarchy()) return t;
    return nullptr;
}

}  // namespace corvane
