// The colour id table; see ColorIds.hpp.
#include "game/core/ColorIds.hpp"

#include <array>

namespace corvane {

namespace {

struct ColorIdEntry {
    std::string_view id;
    Color color;
};

// "#RRGGBBAA" at compile time: each byte divided by 255.
constexpr Color hex(std::string_view h) {
    // Setting bit 0x20 turns an upper case letter into lower case, so B and b both give 11.
    auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    // Byte i sits at characters 1 + 2i and 2 + 2i, after the #. In #099B78FF byte 1 is 9B, 9 * 16
    // + 11 = 155, which gives about 0.608.
    auto byte = [&](int i) { return static_cast<float>(nibble(h[1 + 2 * i]) * 16 + nibble(h[2 + 2 * i])) / 255.0f; };
    return {byte(0), byte(1), byte(2), byte(3)};
}

// The size must grow with the list, since extra entries do not compile.
constexpr std::array<ColorIdEntry, 15> kColorIds{{
    {"red", hex("#FF0000FF")},
    {"green", hex("#099B78FF")},
    {"blue", hex("#204BFFFF")},
    {"yellow", {1.0f, 0.92156863f, 0.015686275f, 1.0f}},
    {"orange", {1.0f, 0.5f, 0.0f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"purple", hex("#800080FF")},
    {"brown", hex("#602D1DFF")},
    {"sky", hex("#87CEFAFF")},
    {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"draw_alpha", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"clear", {1.0f, 1.0f, 1.0f, 0.0f}},
    {"green_umb", hex("#BCEAC4FF")},
    {"blue_flower", hex("#409CFFFF")},
}};

}  // namespace

std::optional<Color> colorOfId(std::string_view colorId) {
    for (const ColorIdEntry& e : kColorIds)
        if (e.id == colorId) return e.color;
    return std::nullopt;
}

}  // namespace corvane
