// The art and fonts the backend tests and the render benchmarks draw, made here rather than taken
// from anywhere: a checker, a disc, stripes, an alpha ramp (a mask that reveals its left half at
// cutoff 0.5), an SVG, a corrupt PNG and a broken font, a grey material, and a manifest that maps
// "Fonts/TestSans" and two fallbacks to fonts installed from Debian packages.
#pragma once

#include <cstdint>
#include <filesystem>

#include "backends/sdl/image/Image.hpp"

namespace corvane::test {

// Replaces `root` with a fresh content folder.
void writeTestContent(const std::filesystem::path& root);

// A flat image of one colour.
sdl::Image solidImage(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);

}  // namespace corvane::test
