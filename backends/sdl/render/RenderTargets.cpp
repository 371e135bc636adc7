#include "backends/sdl/render/RenderTargets.hpp"

#include "engine/render/RenderRegistry.hpp"
#include "engine/render/RenderTexture.hpp"

namespace corvane::sdl {

Framebuffer* RenderTargets::target(std::string_view name, glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return nullptr;
    auto it = targets_.find(name);
    if (it == targets_.end()) it = targets_.emplace(std::string(name), nullptr).first;
    auto& fb = it->second;
    if (!fb || fb->width() != size.x || fb->height() != size.y) fb = std::make_unique<Framebuffer>(size.x, size.y);
    return fb->complete() ? fb.get() : nullptr;
}

const GlTexture* RenderTargets::texture(std::string_view name) const {
    auto it = targets_.find(name);
    return it != targets_.end() && it->second && it->second->complete() ? &it->second->color() : nullptr;
}

void RenderTargets::prune(const RenderRegistry& registry) {
    std::erase_if(targets_, [&](const auto& entry) { return !registry.findRenderTexture(entry.first); });
}

}  // namespace corvane::sdl
