// A half-line in world space: where raycasts start and which way they go.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace corvane {

struct Ray {
    glm::vec3 origin{0, 0, 0};
    glm::vec3 direction{0, 0, 1};  // unit length

    Ray() = default;
    // `dir` need not be unit length; it is normalised here.
    Ray(const glm::vec3& from, const glm::vec3& dir) : origin(from), direction(glm::normalize(dir)) {}

    glm::vec3 point(float distance) const { return origin + direction * distance; }
};

}  // namespace corvane
