// What a rendering backend provides: drawing the world's current frame, capturing it, and the size
// of what it draws into. Backends draw each camera from RenderRegistry::camerasInRenderOrder with
// the list buildRenderList makes for it, so what is visible and in which order is decided in the
// engine, not in the backend.
#pragma once

#include <filesystem>

#include <glm/vec2.hpp>

namespace corvane {

class World;

class Renderer {
public:
    virtual ~Renderer() = default;

    // Draws the frame the world is in now.
    virtual void render(World& world) = 0;
    // Writes the last drawn frame to `pngFile`; false (after logging why) when it cannot.
    virtual bool capture(const std::filesystem::path& pngFile) = 0;
    // Size in pixels of the window's drawable area (or the offscreen target).
    virtual glm::ivec2 drawableSize() const = 0;
};

}  // namespace corvane
