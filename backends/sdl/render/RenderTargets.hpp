// The framebuffers behind the world's render textures, by name: made when a camera first draws
// into one, remade when its size changes, dropped when no render texture of that name is left;
// each with what it keeps of the last frame filmed into it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "backends/sdl/gl/Framebuffer.hpp"
#include "backends/sdl/render/FrameDamage.hpp"
#include "backends/sdl/render/UnderLayer.hpp"

namespace corvane {
class RenderRegistry;
}

namespace corvane::sdl {

class RenderTargets {
public:
    // The framebuffer for `name` at `size`, with a stencil when what is filmed into it has masks;
    // none (logged) when it cannot be made.
    Framebuffer* target(std::string_view name, glm::ivec2 size, bool stencil);
    // What of `name`'s kept pixels must be filmed again.
    FrameDamage& damage(std::string_view name);
    UnderLayer& underLayer(std::string_view name);
    // Every target is filmed whole next time.
    void forget();
    // What sprites showing `name` sample; none before a camera drew into it.
    const GlTexture* texture(std::string_view name) const;
    // Drops the framebuffers of names the registry no longer knows.
    void prune(const RenderRegistry& registry);

private:
    struct Target {
        std::unique_ptr<Framebuffer> framebuffer;
        FrameDamage damage;
        UnderLayer under;
    };
    Target& entry(std::string_view name);

    std::map<std::string, Target, std::less<>> targets_;
};

}  // namespace corvane::sdl
