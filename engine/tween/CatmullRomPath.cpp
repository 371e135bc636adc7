/*
 * Samples the spline once into a table of running distances, then inverts that table so equal
 * steps of input cover nearly equal distances. The constructor fills the table through
 * onSegment(); at() searches it and calls onSegment() again for the final point. Both rely on
 * points_ holding at least one point and on lengths_ never decreasing.
 */
#include "engine/tween/CatmullRomPath.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

namespace corvane {
namespace {
// Samples per segment for the arc-length table; enough for even speed on the short paths scenes use.
constexpr int kSamples = 24;
}  // namespace

CatmullRomPath::CatmullRomPath(std::vector<glm::vec3> points) : points_(std::move(points)) {
    // With one point there are no segments, so the table holds just the leading zero.
    if (points_.empty()) points_.push_back(glm::vec3(0));
    int segments = static_cast<int>(points_.size()) - 1;
    lengths_.reserve(segments * kSamples + 1);
    lengths_.push_back(0.f);
    glm::vec3 previous = points_.front();
    for (int seg = 0; seg < segments; ++seg)
        for (int i = 1; i <= kSamples; ++i) {
            glm::vec3 p = onSegment(seg, static_cast<float>(i) / kSamples);
            lengths_.push_back(lengths_.back() + glm::distance(previous, p));
            previous = p;
        }
}

glm::vec3 CatmullRomPath::onSegment(int segment, float s) const {
    int last = static_cast<int>(points_.size()) - 1;
    // The end points are repeated so the curve starts and stops exactly on them.
    const glm::vec3& p0 = points_[std::max(segment - 1, 0)];
    const glm::vec3& p1 = points_[segment];
    const glm::vec3& p2 = points_[segment + 1];
    const glm::vec3& p3 = points_[std::min(segment + 2, last)];
    float s2 = s * s, s3 = s2 * s;
    return 0.5f * ((2.f * p1) + (p2 - p0) * s + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * s2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * s3);
}

glm::vec3 CatmullRomPath::at(double u) const {
    if (points_.size() < 2 || u <= 0) return points_.front();
    if (u >= 1) return points_.back();
    float wanted = static_cast<float>(u) * length();
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), wanted);
    // Rounding can put `wanted` at the total, where the search returns end(); the clamp keeps both
    // i - 1 and i valid.
    std::size_t i = std::clamp<std::size_t>(it - lengths_.begin(), 1, lengths_.size() - 1);
    float span = lengths_[i] - lengths_[i - 1];
    float within = span > 0 ? (wanted - lengths_[i - 1]) / span : 0.f;
    // For i = 31 and within = 0.5 this is 30.5 / 24, about 1.27: segment 1, 0.27 of the way
    // through.
    float sample = (static_cast<float>(i - 1) + within) / kSamples;  // in segments
    int segment = std::min(static_cast<int>(sample), static_cast<int>(points_.size()) - 2);
    return onSegment(segment, sample - static_cast<float>(segment));
}

}  // namespace corvane
