/*
 * Turns image bytes into GL textures on demand and hands them out by path. get() picks a scale,
 * reuses or replaces the entry in textures_ and stamps it with the frame counter; load() decodes,
 * uploads and notes the size in sizes_, which pixelSize() consults first. endFrame() advances the
 * counter and frees textures, so a pointer from get() must not be kept beyond it.
 */
#include "backends/sdl/image/TextureLibrary.hpp"

#include <algorithm>
#include <cmath>

#include "backends/sdl/image/Image.hpp"
#include "backends/sdl/image/ImageHeader.hpp"
#include "backends/sdl/image/ShownScale.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/Resources.hpp"

namespace corvane::sdl {
namespace {

constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};

// The view borrows the vector's memory, so it must not outlive it.
std::string_view asText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

TextureLibrary::TextureLibrary(const Resources& resources) : resources_(resources), white_(1, 1, kWhite) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // The context can only lower the limit; if the query yields 0, the default stands.
    if (largest > 0 && largest < limits_.maxSide) limits_.maxSide = largest;
}

const GlTexture* TextureLibrary::get(std::string_view path, std::optional<glm::vec2> shown) {
    // Comes before the lookup, since it may load the image through pixelSize(), and an insertion
    // can invalidate iterators.
    const float scale = scaleFor(path, shown);
    auto it = textures_.find(path);
    if (it != textures_.end() && it->second.scalable && it->second.texture && it->second.scale < scale) {
        // Quads of this frame may still be waiting to draw with the smaller one.
        retired_.push_back(std::move(it->second.texture));
        // Makes the check below load again; load() then overwrites the entry emptied here.
        it = textures_.end();
        ++decodedLarger_;
    }
    if (it == textures_.end()) it = load(path, resources_.loadBytes(path, ResourceKind::Image), scale);
    it->second.lastDrawn = frame_;
    return it->second.texture.get();
}

// The larger axis ratio decides, so that neither axis is short of texels: a 200 × 100 picture
// shown at 50 × 50 passes max(0.25, 0.5) = 0.5 on.
float TextureLibrary::scaleFor(std::string_view path, std::optional<glm::vec2> shown) {
    if (!shown) return pictureScale_;
    const std::optional<glm::vec2> own = pixelSize(path);
    if (!own || own->x <= 0 || own->y <= 0) return pictureScale_;
    // Never above the screen's scale.
    return shownScale(std::max(shown->x / own->x, shown->y / own->y), pictureScale_);
}

TextureLibrary::ByPath<TextureLibrary::Entry>::iterator TextureLibrary::load(
    std::string_view path, const std::optional<std::vector<std::uint8_t>>& bytes, float scale) {
    Entry entry{nullptr, frame_, scale, false};
    std::optional<glm::vec2> size;
    if (bytes) {
        if (auto image = decodeImage(asText(*bytes), path, scale, limits_)) {
            entry.texture = std::make_unique<GlTexture>(image->width, image->height, image->rgba.data());
            entry.scalable = imageFormatOf(asText(*bytes)) == ImageFormat::Svg;
            auto declared = declaredImageSize(asText(*bytes));
            size = glm::vec2(declared ? *declared : glm::ivec2(image->width, image->height));
        }
    }
    if (!entry.texture) Log::warning("image {} is not shown", path);
    // Recorded on failure too, as none, so that pixelSize() does not read the image again.
    sizes_.insert_or_assign(std::string(path), size);
    return textures_.insert_or_assign(std::string(path), std::move(entry)).first;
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
    // With no usable size in the header, decoding settles it, and failures are logged there.
    // load() always enters the path in sizes_, so at() finds it.
    load(path, bytes, pictureScale_);
    return sizes_.at(std::string(path));
}

void TextureLibrary::endFrame() {
    ++frame_;
    // By now the frame's quads must have been flushed, as they may use these textures.
    retired_.clear();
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
