// A Catmull-Rom curve through a list of points, walked at constant speed: `at(u)` is the point a
// fraction `u` of the curve's length along it.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace corvane {

class CatmullRomPath {
public:
    // The curve passes through every point in order; fewer than two points make a curve that stays
    // at the one point (or at the origin when there is none).
    explicit CatmullRomPath(std::vector<glm::vec3> points);

    float length() const { return lengths_.empty() ? 0.f : lengths_.back(); }
    // Fractions outside 0..1 hold the curve's ends.
    glm::vec3 at(double u) const;

private:
    glm::vec3 onSegment(int segment, float s) const;

    std::vector<glm::vec3> points_;
    // Arc length from the start to each sample; sample i lies at curve parameter i / kSamples.
    std::vector<float> lengths_;
};

}  // namespace corvane
