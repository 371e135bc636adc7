// RGBA colour with float channels 0..1.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace corvane {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    glm::vec4 vec() const { return {r, g, b, a}; }
    static Color fromVec(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
    static Color lerp(const Color& a, const Color& b, float t);

    // "#RRGGBB" or "#RRGGBBAA" (the leading '#' optional); none when it does not parse.
    static std::optional<Color> parseHex(std::string_view text);
    // "#RRGGBBAA", upper case.
    std::string hex() const;

    bool operator==(const Color&) const = default;
};

}  // namespace corvane
