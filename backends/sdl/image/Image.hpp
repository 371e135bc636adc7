// Decoded pixels in memory: RGBA8, bottom row first (the GL texture order), plus reading PNG, JPEG
// and SVG files through SDL2_image and writing PNGs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "backends/sdl/image/ImageLimits.hpp"

namespace corvane::sdl {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width × height × 4, bottom row first

    std::uint8_t* row(int y) { return rgba.data() + static_cast<size_t>(y) * width * 4; }
    const std::uint8_t* pixel(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

// Decodes an encoded image (`label` names it in messages); an SVG is drawn at `svgScale` times
// the size it declares. None, after logging, when the bytes are not a PNG, JPEG or SVG that says
// its size, when that size is beyond `limits` (then nothing is decoded at all) or when they do not
// decode.
std::optional<Image> decodeImage(std::string_view bytes, std::string_view label, float svgScale = 1,
                                 const ImageLimits& limits = {});
// Reads and decodes a file; none, after logging, when it is missing or corrupt.
std::optional<Image> loadImageFile(const std::filesystem::path& file);
// Writes `image` as a PNG; false after logging why.
bool savePng(const Image& image, const std::filesystem::path& file);

}  // namespace corvane::sdl
