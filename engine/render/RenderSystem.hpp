// Connects a world to its renderer: draws every frame in the render phase and tells cameras (and
// anyone laying out the screen) how large the screen is. Without a renderer the screen keeps the
// reference size, so tests and headless runs see the same geometry as a default window.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/World.hpp"
#include "engine/render/Renderer.hpp"

namespace corvane {

class RenderSystem : public Subsystem {
public:
    static constexpr glm::ivec2 kReferenceScreenSize{640, 1136};

    explicit RenderSystem(World&) {}

    // The caller keeps `renderer` alive while attached; none detaches.
    void attach(Renderer* renderer) { renderer_ = renderer; }
    Renderer* renderer() const { return renderer_; }

    // The drawable size of the attached renderer, or the reference size.
    glm::ivec2 screenSize() const;

    void frame(World& world, FramePhase phase) override;

private:
    Renderer* renderer_ = nullptr;
};

}  // namespace corvane
