/*
 * Paints small RGBA images pixel by pixel and writes them, with a few text files, into a content
 * folder for the tests to load. The painters start from a flat image and recolour some of its
 * pixels, then the folder writer saves the results as PNG. Some files are broken on purpose, so
 * that failed loads can be tested too.
 */
#include "test_art.hpp"

#include <cmath>
#include <fstream>

namespace corvane::test {
namespace fs = std::filesystem;
namespace {

// Pixels lie row by row, four bytes each: in an image 64 wide, (3, 2) starts at byte (2 · 64 + 3)
// · 4 = 524. Nothing is checked here, so `rgba` must already have its full size and the point must
// lie inside.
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

// The clear pixels keep the disc's colour with alpha 0, so smoothing across the edge brings in no
// other colour. Distances are taken from pixel centres, hence the 0.5.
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
    // Alpha falls from 255 at x = 0 to 0 at x = 63. Around the middle, x = 31 gives 255 - 125 =
    // 130 and x = 32 gives 255 - 129 = 126, on either side of one half (127.5).
    sdl::Image image = solidImage(64, 64, 255, 255, 255);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) put(image, x, y, 255, 255, 255, static_cast<std::uint8_t>(255 - x * 255 / 63));
    return image;
}

void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

sdl::Image solidImage(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    sdl::Image image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) put(image, x, y, r, g, b, a);
    return image;
}

// Everything under `root` is deleted first, so it must be a folder that holds nothing else of
// value.
void writeTestContent(const fs::path& root) {
    fs::remove_all(root);
    fs::create_directories(root / "Textures");
    sdl::savePng(checker(), root / "Textures/checker.png");
    sdl::savePng(disc(220, 40, 40), root / "Textures/disc.png");
    sdl::savePng(stripes(), root / "Textures/stripes.png");
    sdl::savePng(alphaRamp(), root / "Textures/ramp.png");
    writeText(root / "Textures/star.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                          R"(<rect x="0" y="0" width="20" height="20" fill="#0000ff"/></svg>)");
    // The eight signature bytes are correct and only what follows is wrong, so checking the
    // signature alone does not reveal the damage.
    writeText(root / "Textures/corrupt.png", "\x89PNG\r\n\x1a\nthis is not really an image");
    writeText(root / "Fonts/broken.ttf", "not a font at all");
    writeText(root / "Materials/Gray.json", R"({ "saturation": 0 })");
    writeText(root / "Materials/Broken.json", "{\n  \"saturation\": \"none\"\n}");
    writeText(root / "manifest.json", R"({
  "Fonts/TestSans": "/usr/share/fonts/opentype/mplus/Mplus1-Regular.otf",
  "Fonts/Fallback/1_Latin": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  "Fonts/Fallback/2_Hangul": "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"
})");
}

}  // namespace corvane::test
