// Axis-aligned rectangles in UI units (y up) and the two layout axes.
#pragma once

#include <algorithm>
#include <optional>

#include <glm/vec2.hpp>

namespace corvane {

enum class Axis { X = 0, Y = 1 };

struct Rect {
    glm::vec2 min{0, 0};
    glm::vec2 size{0, 0};

    static Rect fromMinMax(glm::vec2 lo, glm::vec2 hi) { return {lo, hi - lo}; }

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    // Edges included, so neighbouring rectangles both claim their shared border.
    bool contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    // The overlap of two rectangles; none when they do not meet.
    std::optional<Rect> intersect(const Rect& o) const {
        glm::vec2 lo{std::max(min.x, o.min.x), std::max(min.y, o.min.y)};
        glm::vec2 hi{std::min(max().x, o.max().x), std::min(max().y, o.max().y)};
        if (hi.x < lo.x || hi.y < lo.y) return std::nullopt;
        return fromMinMax(lo, hi);
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace corvane
