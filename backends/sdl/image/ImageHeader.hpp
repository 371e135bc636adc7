// What an encoded image says about itself in its first bytes, read without decoding it: its format
// (by signature) and the pixel size it declares: PNG's header chunk, JPEG's frame header, or the
// width and height of an SVG's root element (the size it is drawn at; an absolute unit is turned
// into pixels at 96 per inch, and a size in percent or none at all falls back to the viewBox).
#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace corvane::sdl {

enum class ImageFormat { Png, Jpeg, Svg, Unknown };

ImageFormat imageFormatOf(std::string_view bytes);

// None for other formats or a header that does not say. Sides beyond 2^30 read as 2^30.
std::optional<glm::ivec2> declaredImageSize(std::string_view bytes);

}  // namespace corvane::sdl
