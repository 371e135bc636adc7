#include "backends/sdl/image/TextureLibrary.hpp"

#include "backends/sdl/image/Image.hpp"
#include "backends/sdl/image/ImageHeader.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/Resources.hpp"

namespace corvane::sdl {
namespace {

constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};

std::string_view asText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

TextureLibrary::TextureLibrary(const Resources& resources) : resources_(resources), white_(1, 1, kWhite) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (largest > 0 && largest < limits_.maxSide) limits_.maxSide = largest;
}

const GlTexture* TextureLibrary::get(std::string_view path) {
    auto it = textures_.find(path);
    if (it == textures_.end()) it = load(path, resources_.loadBytes(path, ResourceKind::Image));
    it->second.lastDrawn = frame_;
    return it->second.texture.get();
}

TextureLibrary::ByPath<TextureLibrary::Entry>::iterator TextureLibrary::load(
    std::string_view path, const std::optional<std::vector<std::uint8_t>>& bytes) {
    std::unique_ptr<GlTexture> texture;
    std::optional<glm::vec2> size;
    if (bytes) {
        if (auto image = decodeImage(asText(*bytes), path, pictureScale_, limits_)) {
            texture = std::make_unique<GlTexture>(image->width, image->height, image->rgba.data());
            auto declared = declaredImageSize(asText(*bytes));
            size = glm::vec2(declared ? *declared : glm::ivec2(image->width, image->height));
        }
    }
    if (!texture) Log::warning("image {} is not shown", path);
    sizes_.insert_or_assign(std::string(path), size);
    return textures_.insert_or_assign(std::string(path), Entry{std::move(texture), frame_}).first;
}

std::optional<glm::vec2> TextureLibrary::pixelSize(std::string_view path) {
    if (auto known = sizes_.find(path); known != sizes_.end()) return known->second;
    auto bytes = resources_.loadBytes(path, ResourceKind::Image);
    // The header says it without decoding: images that are not drawn are never loaded.
    auto declared = bytes ? declaredImageSize(asText(*bytes)) : std::nullopt;
    if (declared && limits_.refusal(*declared).empty()) {
        glm::vec2 size(*declared);
        sizes_.emplace(std::string(path), size);
        return size;
    }
    load(path, bytes);
    return sizes_.at(std::string(path));
}

void TextureLibrary::endFrame() {
    ++frame_;
    // Failed images stay, so that they are logged once.
    std::erase_if(textures_,
                  [this](const auto& e) { return e.second.texture && frame_ - e.second.lastDrawn > kKeepFrames; });
}

std::size_t TextureLibrary::residentCount() const {
    std::size_t n = 0;
    for (const auto& [path, entry] : textures_) n += entry.texture != nullptr;
    return n;
}

}  // namespace corvane::sdl
