// An image whose header claims more pixels than the renderer takes is refused from its header alone:
// nothing is decoded, the refusal is logged, and whatever shows it draws nothing, as for a missing
// image.
#include <fstream>

#include <gtest/gtest.h>

#include "backend_test_support.hpp"
#include "backends/sdl/image/ImageHeader.hpp"
#include "backends/sdl/image/TextureLibrary.hpp"
#include "engine/log/Log.hpp"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

// Works bit by bit from the low end, starting from all ones and inverting at the end, which is the
// CRC-32 that PNG puts after each chunk. The cast to an unsigned byte matters where char is
// signed: a byte such as 0x89 would otherwise sign-extend and flip the upper 24 bits too.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int k = 0; k < 8; ++k) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// Keeps only the lowest bytes of v, most significant first: 60000 in two bytes is EA 60. A value
// too large for the count is cut silently, so 100000 in two bytes would read back as 34464.
std::string bigEndian(std::uint32_t v, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(v >> (8 * i) & 0xFF);
    return out;
}

// The length counts the data alone, while the checksum covers the type and the data.
std::string pngChunk(std::string_view type, std::string_view data) {
    std::string body = std::string(type) + std::string(data);
    return bigEndian(static_cast<std::uint32_t>(data.size()), 4) + body + bigEndian(crc32(body), 4);
}

// A well-formed PNG head (8-bit RGBA, checksums right) declaring w × h, then 16 KB of picture data
// that a decoder would only reach after making room for every pixel.
std::string pngClaiming(std::uint32_t w, std::uint32_t h) {
    // The explicit length keeps the zero bytes, where a plain C string would end at the first one.
    std::string header = bigEndian(w, 4) + bigEndian(h, 4) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", std::string(16 * 1024, '\x78')) + pngChunk("IEND", "");
}

// Height comes before width here, the reverse of PNG, and each has two bytes, so neither side may
// exceed 65535. A short segment stands before the frame header, so a reader has to step over it by
// its length. The frame's own length includes its two length bytes: 9 + 2 = 11.
std::string jpegClaiming(std::uint32_t w, std::uint32_t h) {
    std::string frame = std::string("\x08", 1) + bigEndian(h, 2) + bigEndian(w, 2) + std::string("\x01\x01\x11\x00", 4);
    return std::string("\xFF\xD8\xFF\xE0\x00\x04JF", 8) + "\xFF\xC0" + bigEndian(frame.size() + 2, 2) + frame +
           std::string(1024, '\0');
}

TEST(ImageLimits, HugeDeclaredSizesAreRefusedWithoutDecoding) {
    struct Case {
        const char* what;
        std::string bytes;
        glm::ivec2 declared;
    };
    // An inch counts as 96 pixels, so 100in by 2in is expected as 9600 x 192.
    const std::vector<Case> cases = {
        {"a 117-byte SVG",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="60000" height="60000"><rect width="9" height="9"/></svg>)",
         {60000, 60000}},
        {"an SVG sized in inches",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="100in" height="2in"/>)",
         {9600, 192}},
        {"an SVG sized by its viewBox only",
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 5000 5000"/>)",
         {5000, 5000}},
        {"a 16 KB PNG", pngClaiming(60000, 60000), {60000, 60000}},
        {"a PNG with a side beyond any texture", pngClaiming(100000, 2), {100000, 2}},
        {"a JPEG", jpegClaiming(60000, 60000), {60000, 60000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sdl::declaredImageSize(c.bytes), c.declared);
        LogCapture log;
        EXPECT_FALSE(sdl::decodeImage(c.bytes, "Textures/claims_a_lot"));
        EXPECT_TRUE(log.contains(LogLevel::Error, "image Textures/claims_a_lot is refused: it declares"));
    }
}

TEST(ImageLimits, ASideAndThePixelBudgetHoldAtTheirEdge) {
    // The budget is 2048 pixels: 64 x 32 meets it exactly, 64 x 33 makes 2112 and fails, and 65 x
    // 1 fails on its side alone despite having just 65 pixels.
    const sdl::ImageLimits limits{64, 64 * 32};
    struct Case {
        glm::ivec2 size;
        bool fits;
    };
    const std::vector<Case> cases = {{{64, 32}, true}, {{32, 64}, true},  {{65, 1}, false},
                                     {{1, 65}, false}, {{64, 33}, false}, {{1, 1}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y);
        EXPECT_EQ(limits.refusal(c.size).empty(), c.fits);
        const fs::path file = testContentRoot() / "Textures/edge.png";
        ASSERT_TRUE(sdl::savePng(solidImage(c.size.x, c.size.y, 10, 20, 30), file));
        auto bytes = FileSystem::disk()->read(file);
        ASSERT_TRUE(bytes);
        LogCapture log;
        // The same small limits go to the decoder, so real files of a few pixels can test both
        // edges.
        auto image = sdl::decodeImage(*bytes, "edge", 1, limits);
        EXPECT_EQ(image.has_value(), c.fits);
        if (image) {
            EXPECT_EQ(glm::ivec2(image->width, image->height), c.size);
        }
    }
}

TEST(ImageLimits, TheLibraryShowsARefusedImageAsMissingAndSaysSoOnce) {
    ASSERT_NE(offscreenApp(), nullptr);
    const fs::path root = testContentRoot() / "oversized";
    fs::create_directories(root / "Textures");
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before the library looks for it. Binary mode keeps the line-end bytes in the PNG signature
    // unchanged.
    std::ofstream(root / "Textures/huge.png", std::ios::binary) << pngClaiming(60000, 60000);
    const Resources resources(root);
    sdl::TextureLibrary textures(resources);
    EXPECT_LE(textures.limits().maxSide, sdl::ImageLimits::kMaxSide);

    // Capture starts before the first request, since the size query and the three draws below must
    // share a single refusal between them.
    LogCapture log;
    EXPECT_EQ(textures.pixelSize("Textures/huge"), std::nullopt) << "no layout size for an image never shown";
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(textures.get("Textures/huge"), nullptr);
        textures.endFrame();
    }
    EXPECT_EQ(textures.residentCount(), 0u);
    int refusals = 0;
    for (const auto& line : log.lines()) refusals += line.text.find("is refused") != std::string::npos;
    EXPECT_EQ(refusals, 1);
}

}  // namespace
}  // namespace corvane::test
