// An offscreen image by name: a camera whose `targetTexture` names it draws into it, and a sprite
// whose `renderTexture` names it shows it. Known to cameras and sprites while its object is active.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/ComponentRegistry.hpp"

namespace corvane {

class RenderTexture : public Component {
    CORVANE_COMPONENT(RenderTexture)
public:
    std::string name;
    int width = 512;
    int height = 512;

    glm::ivec2 size() const { return {width, height}; }
    void reflect(Reflector& r) override;

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace corvane
