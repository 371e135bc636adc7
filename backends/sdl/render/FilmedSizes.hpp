// How large each render texture is filmed: no larger than the screen shows it. A picture on an easel
// shown at a third of its texture's size is filmed at a power of √2 above that third, so that the
// little world inside costs the pixels, and its pictures the texels, that are seen; shown larger, it
// is filmed again larger, up to its texture's own size. A render texture shown only inside another
// one, or by a quad that reaches behind the camera, is filmed at its own size.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/RenderList.hpp"

namespace corvane {
class RenderRegistry;
}

namespace corvane::sdl {

// The filmed size of each render texture that a screen list in `lists` shows (those `needed`).
std::map<std::string_view, glm::ivec2> filmedSizes(const std::vector<RenderList>& lists,
                                                   const std::vector<bool>& needed, const RenderRegistry& registry);

// A texture camera's list made to film into `filmed` pixels rather than its texture's `own` size.
void filmAt(RenderList& list, glm::ivec2 own, glm::ivec2 filmed);

}  // namespace corvane::sdl
