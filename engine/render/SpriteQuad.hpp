// The quad a sprite is drawn on, in its object's local XY plane: its size in world units (the
// authored size, or the image's pixel size divided by pixels-per-unit when the size is zero) and
// the pivot, the point of the quad (0..1 from its bottom-left) that sits at the object's origin.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace corvane {

class Reflector;

struct SpriteQuad {
    glm::vec2 size{0, 0};  // world units; zero takes the image's natural size
    float pixelsPerUnit = 100;
    glm::vec2 pivot{0.5f, 0.5f};

    // World size for an image of `imagePixels`.
    glm::vec2 worldSize(const glm::vec2& imagePixels) const;
    // Maps the unit quad (-0.5..0.5 in x and y) onto the sprite in local space.
    glm::mat4 localMatrix(const glm::vec2& imagePixels) const;

    void reflect(Reflector& r);
};

}  // namespace corvane
