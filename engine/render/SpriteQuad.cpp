/*
 * Works out a sprite's world size from its image and builds the matrix that scales the unit quad
 * and shifts it to honour the pivot.
 */
#include "engine/render/SpriteQuad.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Reflector.hpp"

namespace corvane {

glm::vec2 SpriteQuad::worldSize(const glm::vec2& imagePixels) const {
    if (size.x != 0 || size.y != 0) return size;
    // 200 by 100 pixels at 100 per unit gives 2 by 1. Without a positive ratio, a pixel counts as
    // one unit, which avoids dividing by zero.
    return pixelsPerUnit > 0 ? imagePixels / pixelsPerUnit : imagePixels;
}

glm::mat4 SpriteQuad::localMatrix(const glm::vec2& imagePixels) const {
    glm::vec2 s = worldSize(imagePixels);
    // For size (2, 1) and pivot (0, 0) the centre moves to (1, 0.5), putting the bottom-left
    // corner at the origin.
    glm::vec2 centre = (glm::vec2(0.5f) - pivot) * s;
    return glm::scale(glm::translate(glm::mat4(1), glm::vec3(centre, 0)), glm::vec3(s, 1));
}

void SpriteQuad::reflect(Reflector& r) {
    r.field("size", size);
    r.field("pixelsPerUnit", pixelsPerUnit);
    r.field("pivot", pivot);
}

}  // namespace corvane
