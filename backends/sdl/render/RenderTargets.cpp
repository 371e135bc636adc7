/*
 * Holds one entry per render texture name: its framebuffer, its damage record and its under-layer.
 * target(), damage() and underLayer() create the entry if it is not there yet, so they can be
 * called in any order; texture() only looks.
 */
#include "backends/sdl/render/RenderTargets.hpp"

#include "engine/render/RenderRegistry.hpp"
#include "engine/render/RenderTexture.hpp"

namespace corvane::sdl {

RenderTargets::Target& RenderTargets::entry(std::string_view name) {
    auto it = targets_.find(name);
    // Map entries stay where they are, so a reference given out for one name outlives the adding
    // of others, until prune() erases its own.
    if (it == targets_.end()) it = targets_.emplace(std::string(name), Target{}).first;
    return it->second;
}

Framebuffer* RenderTargets::target(std::string_view name, glm::ivec2 size, bool stencil) {
    if (size.x <= 0 || size.y <= 0) return nullptr;
    Target& t = entry(name);
    auto& fb = t.framebuffer;
    // Its size and whether its list has masks are in what the damage compares, so a remade
    // framebuffer is filmed whole.
    if (!fb || fb->width() != size.x || fb->height() != size.y || fb->hasStencil() != stencil)
        fb = std::make_unique<Framebuffer>(size.x, size.y, stencil);
    if (fb->complete()) return fb.get();
    // Without a usable framebuffer there are no kept pixels, so the record of them must go too.
    t.damage.forget();
    return nullptr;
}

void RenderTargets::forget() {
    for (auto& [name, target] : targets_) {
        target.damage.forget();
        target.under.forget();
    }
}

FrameDamage& RenderTargets::damage(std::string_view name) { return entry(name).damage; }

UnderLayer& RenderTargets::underLayer(std::string_view name) { return entry(name).under; }

const GlTexture* RenderTargets::texture(std::string_view name) const {
    auto it = targets_.find(name);
    if (it == targets_.end()) return nullptr;
    const auto& fb = it->second.framebuffer;
    // An entry may exist without a framebuffer, when only its damage or under-layer was asked for.
    return fb && fb->complete() ? &fb->color() : nullptr;
}

void RenderTargets::prune(const RenderRegistry& registry) {
    // Erasing an entry also destroys its framebuffer, so pointers from target() or texture() for
    // that name must not be used afterwards.
    std::erase_if(targets_, [&](const auto& entry) { return !registry.findRenderTexture(entry.first); });
}

}  // namespace corvane::sdl
