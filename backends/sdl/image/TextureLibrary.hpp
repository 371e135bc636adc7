// The GPU copies of the game's images, by resource path ("Textures/Room/bed"). An image is decoded
// and uploaded when first drawn, and dropped again once it has not been drawn for a while, so what
// is resident follows what is on screen. SVG pictures are decoded at the scale the screen shows the
// reference canvas at (never above their own size), or smaller where the caller says the picture
// is shown smaller (a room seen in depth), and decoded again, larger, once it is shown larger. Sizes are the images'
// own, read from their headers where they say, and stay known after a texture is dropped. One that is missing, corrupt
// or larger than the renderer takes (ImageLimits: the context's maximum texture size and a pixel budget, checked before
// decoding) is logged once and then reads as absent, so whatever shows it draws nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "backends/sdl/gl/GlTexture.hpp"
#include "backends/sdl/image/ImageLimits.hpp"

namespace corvane {
class Resources;
}

namespace corvane::sdl {

class TextureLibrary {
public:
    // Frames an image stays resident without being drawn.
    static constexpr long kKeepFrames = 300;

    explicit TextureLibrary(const Resources& resources);

    // None when the image cannot be had. Marks it drawn this frame. `shown`: the size in screen
    // pixels it is drawn at this frame, where the caller knows it.
    const GlTexture* get(std::string_view path, std::optional<glm::vec2> shown = std::nullopt);
    // The image's own size in pixels, whatever size its texture has.
    std::optional<glm::vec2> pixelSize(std::string_view path);
    // The largest image this context takes.
    const ImageLimits& limits() const { return limits_; }
    // A 1 × 1 white texel, for plain coloured quads.
    const GlTexture& white() const { return white_; }

    // Scale of SVG pictures decoded from now on, at most 1.
    void setPictureScale(float scale) { pictureScale_ = scale > 0 && scale < 1 ? scale : 1; }
    // Ends a drawn frame: drops the textures not drawn in the last kKeepFrames frames, and those
    // replaced by larger decodes.
    void endFrame();
    // How often a picture was decoded again, larger: what was drawn with it before looks different.
    std::uint64_t decodedLarger() const { return decodedLarger_; }
    // Images with a texture now.
    std::size_t residentCount() const;

    // Drops every texture (a content reload).
    void clear() {
        textures_.clear();
        retired_.clear();
        sizes_.clear();
    }

private:
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Entry {
        std::unique_ptr<GlTexture> texture;  // none: cannot be had
        long lastDrawn = 0;
        float scale = 1;  // of the image's own size, for a picture decoded at a scale
        bool scalable = false;
    };
    template <typename T>
    using ByPath = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

    // Decodes and uploads `bytes` (none: missing) as the texture of `path`, a picture at `scale`,
    // and notes its size.
    ByPath<Entry>::iterator load(std::string_view path, const std::optional<std::vector<std::uint8_t>>& bytes,
                                 float scale);
    // The scale a picture shown at `shown` pixels is decoded at.
    float scaleFor(std::string_view path, std::optional<glm::vec2> shown);

    const Resources& resources_;
    std::uint64_t decodedLarger_ = 0;
    GlTexture white_;
    ImageLimits limits_;
    ByPath<Entry> textures_;
    std::vector<std::unique_ptr<GlTexture>> retired_;  // replaced by larger ones this frame
    ByPath<std::optional<glm::vec2>> sizes_;
    float pictureScale_ = 1;
    long frame_ = 0;
};

}  // namespace corvane::sdl
