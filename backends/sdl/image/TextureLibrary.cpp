#include "backends/sdl/image/TextureLibrary.hpp"

#include "backends/sdl/image/Image.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/Resources.hpp"

namespace corvane::sdl {
namespace {

constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};

}  // namespace

TextureLibrary::TextureLibrary(const Resources& resources) : resources_(resources), white_(1, 1, kWhite) {}

const GlTexture* TextureLibrary::get(std::string_view path) {
    auto it = textures_.find(path);
    if (it == textures_.end()) {
        std::unique_ptr<GlTexture> texture;
        if (auto bytes = resources_.loadBytes(path, ResourceKind::Image)) {
            std::string_view encoded(reinterpret_cast<const char*>(bytes->data()), bytes->size());
            if (auto image = decodeImage(encoded, path))
                texture = std::make_unique<GlTexture>(image->width, image->height, image->rgba.data());
        }
        if (!texture) Log::warning("image " + std::string(path) + " is not shown");
        it = textures_.emplace(std::string(path), std::move(texture)).first;
    }
    return it->second.get();
}

std::optional<glm::vec2> TextureLibrary::pixelSize(std::string_view path) {
    const GlTexture* texture = get(path);
    if (!texture) return std::nullopt;
    return glm::vec2(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
}

}  // namespace corvane::sdl
