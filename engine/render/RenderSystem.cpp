/*
 * Passes the render phase on to the attached renderer, and reports that renderer's size or a fixed
 * reference size.
 */
#include "engine/render/RenderSystem.hpp"

namespace corvane {

glm::ivec2 RenderSystem::screenSize() const {
    if (!renderer_) return kReferenceScreenSize;
    glm::ivec2 size = renderer_->drawableSize();
    // A size with either side at zero, such as 0 by 720, counts as no size at all.
    return size.x > 0 && size.y > 0 ? size : kReferenceScreenSize;
}

void RenderSystem::frame(World& world, FramePhase phase) {
    if (phase == FramePhase::Render && renderer_) renderer_->render(world);
}

}  // namespace corvane
