/*
 * Blends colours and converts them between float channels and hex text.
 */
#include "engine/core/Color.hpp"

#include <cmath>
#include <cstdio>

namespace corvane {

// `t` is not clamped: 0.25 from 0 to 1 gives 0.25, and 1.5 overshoots to 1.5.
Color Color::lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::optional<Color> Color::parseHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 1, so six digits give an opaque colour.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        int value = 0;
        for (int k = 0; k < 2; ++k) {
            char c = text[i * 2 + k];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return std::nullopt;
            // The first digit is the high one: "80" gives 8 * 16 + 0 = 128, stored as about 0.502.
            value = value * 16 + digit;
        }
        channels[i] = value / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::hex() const {
    // Clamping keeps each channel within two digits, and rounding lets parsed bytes come back
    // unchanged.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255)); };
    // '#', eight digits and the terminator fill it exactly.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

}  // namespace corvane
