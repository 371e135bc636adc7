#include "backend_test_support.hpp"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "engine/log/Log.hpp"

namespace corvane::test {
namespace fs = std::filesystem;
namespace {

void put(sdl::Image& image, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    std::uint8_t* p = image.rgba.data() + (static_cast<size_t>(y) * image.width + x) * 4;
    p[0] = r, p[1] = g, p[2] = b, p[3] = a;
}

sdl::Image checker() {
    sdl::Image image = solidImage(64, 64, 255, 255, 255);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (((x / 8) + (y / 8)) % 2) put(image, x, y, 150, 150, 150, 255);
    return image;
}

sdl::Image disc(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    sdl::Image image = solidImage(64, 64, r, g, b, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (std::hypot(x + 0.5 - 32, y + 0.5 - 32) < 28) put(image, x, y, r, g, b, 255);
    return image;
}

sdl::Image stripes() {
    sdl::Image image = solidImage(128, 64, 60, 200, 90);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x)
            if ((x / 16) % 2) put(image, x, y, 30, 110, 50, 255);
    return image;
}

// Opaque on the left, fading to clear on the right: a cutoff of one half keeps the left half.
sdl::Image alphaRamp() {
    sdl::Image image = solidImage(64, 64, 255, 255, 255);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) put(image, x, y, 255, 255, 255, static_cast<std::uint8_t>(255 - x * 255 / 63));
    return image;
}

void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// ctest runs each test in a process of its own, several at once: each makes its own folder and
// removes it at exit.
struct ContentFolder {
    fs::path root = fs::path(CORVANE_BINARY_DIR) / "tests" / ("backends_content_" + std::to_string(getpid()));
    ~ContentFolder() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

fs::path makeContent() {
    static const ContentFolder folder;
    const fs::path& root = folder.root;
    fs::remove_all(root);
    fs::create_directories(root / "Textures");
    sdl::savePng(checker(), root / "Textures/checker.png");
    sdl::savePng(disc(220, 40, 40), root / "Textures/disc.png");
    sdl::savePng(stripes(), root / "Textures/stripes.png");
    sdl::savePng(alphaRamp(), root / "Textures/ramp.png");
    writeText(root / "Textures/star.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
              R"(<rect x="0" y="0" width="20" height="20" fill="#0000ff"/></svg>)");
    writeText(root / "Textures/corrupt.png", "\x89PNG\r\n\x1a\nthis is not really an image");
    writeText(root / "Fonts/broken.ttf", "not a font at all");
    writeText(root / "Materials/Gray.json", R"({ "saturation": 0 })");
    writeText(root / "manifest.json", R"({
  "Fonts/TestSans": "/usr/share/fonts/opentype/mplus/Mplus1-Regular.otf",
  "Fonts/Fallback/1_Latin": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  "Fonts/Fallback/2_Hangul": "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"
})");
    return root;
}

}  // namespace

fs::path testContentRoot() {
    static const fs::path root = makeContent();
    return root;
}

const Resources& testContent() {
    static const Resources resources(testContentRoot());
    return resources;
}

sdl::SdlApp* offscreenApp() {
    static std::unique_ptr<sdl::SdlApp> app = [] {
        sdl::SdlAppOptions options;
        options.window.offscreen = true;
        options.window.size = {640, 1136};
        return sdl::SdlApp::open(options, testContent());
    }();
    return app.get();
}

sdl::Image solidImage(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    sdl::Image image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) put(image, x, y, r, g, b, a);
    return image;
}

glm::ivec4 pixelAt(const sdl::Image& image, int x, int y) {
    const std::uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult matchesGolden(const sdl::Image& frame, const std::string& name, int tolerance,
                                         int allowedOutliers) {
    fs::path golden = fs::path(CORVANE_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
    fs::path outDir = fs::path(CORVANE_BINARY_DIR) / "tests" / "golden_out";
    fs::create_directories(outDir);
    sdl::savePng(frame, outDir / (name + ".png"));
    const char* update = std::getenv("CORVANE_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        sdl::savePng(frame, golden);
        return ::testing::AssertionSuccess() << "wrote " << golden;
    }
    auto expected = sdl::loadImageFile(golden);
    if (!expected) return ::testing::AssertionFailure() << "no golden image " << golden;
    if (expected->width != frame.width || expected->height != frame.height)
        return ::testing::AssertionFailure() << name << ": size " << frame.width << "x" << frame.height
                                             << " but the golden image is " << expected->width << "x"
                                             << expected->height;
    sdl::Image diff = solidImage(frame.width, frame.height, 0, 0, 0);
    int outliers = 0, worst = 0, worstX = 0, worstY = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            int d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(frame.pixel(x, y)[c] - expected->pixel(x, y)[c]));
            if (d > tolerance) {
                ++outliers;
                put(diff, x, y, 255, 0, 255, 255);
            }
            if (d > worst) worst = d, worstX = x, worstY = y;
        }
    sdl::savePng(diff, outDir / (name + "_diff.png"));
    if (outliers <= allowedOutliers) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << ": " << outliers << " pixels differ by more than " << tolerance
                                         << " (allowed " << allowedOutliers << "); worst " << worst << " at ("
                                         << worstX << ", " << worstY << "); see " << outDir;
}

}  // namespace corvane::test
