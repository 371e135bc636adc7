/*
 * Builds what the backend tests share and compares their frames with golden images. Each shared
 * object is a static made on first use: offscreenApp() opens on testContent(), which reads the
 * folder that testContentRoot() has filled, so one call sets up the whole chain beneath it. They
 * then last until the process exits, so a world attached to the app has to be detached before it
 * goes away. matchesGolden() works on a finished frame alone.
 */
#include "backend_test_support.hpp"

#include <algorithm>
#include <cstdlib>

#include <unistd.h>

namespace corvane::test {
namespace fs = std::filesystem;
namespace {

// ctest runs each test in a process of its own, several at once: each makes its own folder and
// removes it at exit.
struct ContentFolder {
    fs::path root = fs::path(CORVANE_BINARY_DIR) / "tests" / ("backends_content_" + std::to_string(getpid()));
    ~ContentFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw when removal fails; an exception leaving
        // a destructor would end the process.
        fs::remove_all(root, ignored);
    }
};

fs::path makeContent() {
    // Complete before the root, the resources and the app that depend on it, and statics are
    // destroyed in reverse order, so the folder is removed last.
    static const ContentFolder folder;
    writeTestContent(folder.root);
    return folder.root;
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
    // Runs once, and a null result is kept too: later calls return null without trying again.
    static std::unique_ptr<sdl::SdlApp> app = [] {
        sdl::SdlAppOptions options;
        options.window.offscreen = true;
        options.window.size = {640, 1136};
        return sdl::SdlApp::open(options, testContent());
    }();
    return app.get();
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
    // Saved before any check can return, so the frame is there to look at even when the golden
    // image is missing or has another size.
    sdl::savePng(frame, outDir / (name + ".png"));
    const char* update = std::getenv("CORVANE_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        sdl::savePng(frame, golden);
        return ::testing::AssertionSuccess() << "wrote " << golden;
    }
    auto expected = sdl::loadImageFile(golden);
    if (!expected) return ::testing::AssertionFailure() << "no golden image " << golden;
    if (expected->width != frame.width || expected->height != frame.height)
        return ::testing::AssertionFailure()
               << name << ": size " << frame.width << "x" << frame.height << " but the golden image is "
               << expected->width << "x" << expected->height;
    sdl::Image diff = solidImage(frame.width, frame.height, 0, 0, 0);
    int outliers = 0, worst = 0, worstX = 0, worstY = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            int d = 0;
            // The largest difference in red, green or blue counts; alpha is ignored. (10, 20, 30)
            // against (10, 35, 28) gives 15, an outlier at tolerance 12.
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(frame.pixel(x, y)[c] - expected->pixel(x, y)[c]));
            if (d > tolerance) {
                ++outliers;
                std::uint8_t* p = diff.rgba.data() + (static_cast<size_t>(y) * diff.width + x) * 4;
                p[0] = 255, p[2] = 255;
            }
            // Tracked within the tolerance too; on a tie the pixel met first stays.
            if (d > worst) worst = d, worstX = x, worstY = y;
        }
    sdl::savePng(diff, outDir / (name + "_diff.png"));
    if (outliers <= allowedOutliers) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << ": " << outliers << " pixels differ by more than " << tolerance
                                         << " (allowed " << allowedOutliers << "); worst " << worst << " at (" << worstX
                                         << ", " << worstY << "); see " << outDir;
}

}  // namespace corvane::test
