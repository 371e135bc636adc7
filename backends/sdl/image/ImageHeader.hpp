// The pixel size an encoded image declares, read from its first bytes without decoding it: PNG's
// header chunk, or the width and height of an SVG's root element (the size it is drawn at).
#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace corvane::sdl {

// None for other formats or a header that does not say.
std::optional<glm::ivec2> declaredImageSize(std::string_view bytes);

}  // namespace corvane::sdl
