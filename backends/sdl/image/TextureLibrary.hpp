// The GPU copies of the game's images, by resource path ("Textures/Room/bed"). An image is decoded
// and uploaded on first use and kept; one that is missing or corrupt is logged once and then reads
// as absent, so whatever shows it draws nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "backends/sdl/gl/GlTexture.hpp"

namespace corvane {
class Resources;
}

namespace corvane::sdl {

class TextureLibrary {
public:
    explicit TextureLibrary(const Resources& resources);

    // None when the image cannot be had.
    const GlTexture* get(std::string_view path);
    std::optional<glm::vec2> pixelSize(std::string_view path);
    // A 1 × 1 white texel, for plain coloured quads.
    const GlTexture& white() const { return white_; }

    // Drops every texture (a content reload).
    void clear() { textures_.clear(); }

private:
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    const Resources& resources_;
    GlTexture white_;
    std::unordered_map<std::string, std::unique_ptr<GlTexture>, StringHash, std::equal_to<>> textures_;
};

}  // namespace corvane::sdl
