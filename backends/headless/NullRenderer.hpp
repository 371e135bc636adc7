// The renderer of headless runs: draws nothing and reports a fixed drawable size (the reference
// portrait screen unless told otherwise), so cameras and layout see a real screen geometry.
#pragma once

#include "engine/render/RenderSystem.hpp"
#include "engine/render/Renderer.hpp"

namespace corvane {

class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(glm::ivec2 size = RenderSystem::kReferenceScreenSize) : size_(size) {}

    void render(World&) override { ++framesRendered_; }
    // There are no pixels to write; logged, and false.
    bool capture(const std::filesystem::path& pngFile) override;
    glm::ivec2 drawableSize() const override { return size_; }

    int framesRendered() const { return framesRendered_; }

private:
    glm::ivec2 size_;
    int framesRendered_ = 0;
};

}  // namespace corvane
