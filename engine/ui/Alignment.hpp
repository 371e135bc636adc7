// The nine anchor positions of texts and layout groups, and where each sits within a box.
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace corvane {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The names scene files use, in enumeration order.
inline const std::vector<std::string_view>& alignmentNames() {
    static const std::vector<std::string_view> names = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                        "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                        "LowerLeft",  "LowerCenter",  "LowerRight"};
    return names;
}

// Where the alignment sits in a box, as fractions from its lower-left corner: UpperLeft is (0, 1),
// MiddleCenter (0.5, 0.5), LowerRight (1, 0).
inline glm::vec2 alignmentFraction(Alignment a) {
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace corvane
