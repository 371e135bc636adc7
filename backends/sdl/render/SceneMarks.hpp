// What a camera's list puts into its target, told apart item by item: the hash of what changes the
// camera's whole rectangle at once (its view, clear, lights and masks) and one mark per quad, its
// look and the pixels it can touch.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "backends/sdl/render/DrawMark.hpp"
#include "backends/sdl/render/LookHash.hpp"
#include "engine/render/RenderList.hpp"

namespace corvane::sdl {

// Render textures filmed this frame, by name: a hash of what each one shows.
using FilmedTextures = std::map<std::string_view, std::uint64_t, std::less<>>;

void addListRest(LookHash& hash, const RenderList& list);
// One mark per quad in draw order; a quad showing a render texture looks as that texture does.
std::vector<DrawMark> sceneMarks(const RenderList& list, const FilmedTextures& filmed);
// The pixels of the camera's rectangle that the unit quad moved by `model` can touch: its corners'
// box with a pixel to spare, or the whole rectangle when a corner lies behind the camera.
PixelBox quadPixels(const RenderList& list, const glm::mat4& model);
// The size in pixels the unit quad moved by `model` is shown at, its longer edge each way; none when
// a corner lies behind the camera (the quad is then shown as large as it gets).
std::optional<glm::vec2> shownPixels(const RenderList& list, const glm::mat4& model);

}  // namespace corvane::sdl
