// Shared by the backend tests: one offscreen SDL app for the whole run, a content folder of test
// art made here (and a manifest that maps the test fonts to installed files), and comparison of
// frames with the committed golden images.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backends/sdl/app/SdlApp.hpp"
#include "backends/sdl/image/Image.hpp"
#include "engine/resources/Resources.hpp"
#include "test_art.hpp"

namespace corvane::test {

// The content root the backend tests read: generated once per run.
const Resources& testContent();
std::filesystem::path testContentRoot();

// An offscreen app at the reference size (640 × 1136) drawing from testContent(); none when the
// machine has no GL 3.3 (the test then fails with that reason).
sdl::SdlApp* offscreenApp();

// Fails (with the count and the worst pixel) unless `frame` matches tests/golden/<name>.png with
// every channel within `tolerance`, but for at most `allowedOutliers` pixels. With
// CORVANE_UPDATE_GOLDEN=1 it writes the golden file instead. The frame and a difference image are
// left in the build folder either way.
::testing::AssertionResult matchesGolden(const sdl::Image& frame, const std::string& name, int tolerance = 12,
                                         int allowedOutliers = 200);

// The pixel at screen point (x, y), origin at the lower-left corner.
glm::ivec4 pixelAt(const sdl::Image& image, int x, int y);

}  // namespace corvane::test
