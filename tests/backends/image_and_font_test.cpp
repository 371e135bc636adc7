// Image decoding (PNG and SVG) and the font chain: characters a font lacks come from the fallbacks
// in order, and the metrics texts are laid out with are the drawn font's.
#include <gtest/gtest.h>

#include <vector>

#include "backend_test_support.hpp"
#include "backends/sdl/text/FontLibrary.hpp"
#include "backends/sdl/text/GlyphAtlas.hpp"

namespace corvane::test {
namespace {

TEST(Images, PngAndSvgDecodeBottomRowFirst) {
    ASSERT_NE(offscreenApp(), nullptr);
    auto& textures = offscreenApp()->renderer().textures();
    auto svg = textures.pixelSize("Textures/star");
    ASSERT_TRUE(svg);
    EXPECT_EQ(*svg, glm::vec2(40, 20));

    // The ramp is opaque at its left edge and clear at its right, on every row.
    auto ramp = sdl::loadImageFile(testContentRoot() / "Textures/ramp.png");
    ASSERT_TRUE(ramp);
    EXPECT_EQ(pixelAt(*ramp, 0, 0)[3], 255);
    EXPECT_EQ(pixelAt(*ramp, 63, 63)[3], 0);
    // The svg's blue square is its left half.
    auto bytes = testContent().loadBytes("Textures/star", ResourceKind::Image);
    ASSERT_TRUE(bytes);
    auto star = sdl::decodeImage(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), "star");
    ASSERT_TRUE(star);
    EXPECT_EQ(pixelAt(*star, 5, 10), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(pixelAt(*star, 35, 10)[3], 0);
}

// Only the glyphs and the padding around them are written to a page; those must read back exactly,
// wherever a glyph lands (first shelf, a new shelf, against the page's far edges).
TEST(Fonts, AtlasGlyphsReadBackWithClearPaddingAroundThem) {
    ASSERT_NE(offscreenApp(), nullptr);
    constexpr int kPage = 32;
    sdl::GlyphAtlas atlas(kPage);
    struct Glyph {
        int width, height;
    };
    const Glyph glyphs[] = {{5, 7}, {20, 4}, {3, 3}, {30, 6}, {9, 11}, {21, 12}, {10, 10}};
    std::vector<std::vector<std::uint8_t>> bitmaps;
    std::vector<sdl::AtlasSlot> slots;
    for (size_t g = 0; g < std::size(glyphs); ++g) {
        std::vector<std::uint8_t> bitmap(static_cast<size_t>(glyphs[g].width) * glyphs[g].height);
        for (size_t i = 0; i < bitmap.size(); ++i) bitmap[i] = static_cast<std::uint8_t>(1 + (g * 37 + i * 11) % 254);
        slots.push_back(atlas.add(glyphs[g].width, glyphs[g].height, bitmap.data()));
        bitmaps.push_back(std::move(bitmap));
    }
    ASSERT_EQ(atlas.pageCount(), 2);
    EXPECT_EQ(slots[5].x + slots[5].width, kPage);  // against the right edge
    EXPECT_EQ(slots.back().page, 1);                // no room left on the first page

    for (int page = 0; page < atlas.pageCount(); ++page) {
        std::vector<std::uint8_t> texels(kPage * kPage * 4);
        glBindTexture(GL_TEXTURE_2D, atlas.page(page).id());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, texels.data());
        auto at = [&](int x, int y) { return static_cast<int>(texels[static_cast<size_t>(y) * kPage + x]); };
        for (size_t g = 0; g < slots.size(); ++g) {
            const sdl::AtlasSlot& slot = slots[g];
            if (slot.page != page) continue;
            SCOPED_TRACE("glyph " + std::to_string(g));
            EXPECT_EQ(slot.uvMin, glm::vec2(slot.x, slot.y) / float(kPage));
            EXPECT_EQ(slot.uvMax, glm::vec2(slot.x + slot.width, slot.y + slot.height) / float(kPage));
            for (int y = slot.y - 1; y <= slot.y + slot.height; ++y) {
                for (int x = slot.x - 1; x <= slot.x + slot.width; ++x) {
                    if (x < 0 || y < 0 || x >= kPage || y >= kPage) continue;
                    const bool inside =
                        x >= slot.x && x < slot.x + slot.width && y >= slot.y && y < slot.y + slot.height;
                    const int expected =
                        inside ? bitmaps[g][static_cast<size_t>(y - slot.y) * slot.width + (x - slot.x)] : 0;
                    ASSERT_EQ(at(x, y), expected) << "at " << x << ", " << y;
                }
            }
        }
    }
}

TEST(Fonts, FallbacksFillWhatTheFontLacksInOrder) {
    ASSERT_NE(offscreenApp(), nullptr);
    sdl::FontLibrary& fonts = offscreenApp()->renderer().fonts();
    auto face = fonts.face("Fonts/TestSans", 32);
    ASSERT_TRUE(face);
    struct Case {
        char32_t c;
        int font;  // 0 the font itself, 1 the Latin fallback, 2 the Hangul fallback
    };
    for (Case c : std::vector<Case>{{U'A', 0}, {U'あ', 0}, {U'漢', 0}, {U'Ж', 1}, {U'한', 2}}) {
        SCOPED_TRACE(static_cast<int>(c.c));
        EXPECT_EQ(face->glyph(c.c).fontIndex, c.font);
        EXPECT_GT(face->glyph(c.c).slot.width, 0);
    }
    // No file has a private-use character: it is drawn as the font's missing-glyph box.
    EXPECT_FALSE(face->hasGlyph(U'\U0010FFFD'));
    EXPECT_EQ(face->glyph(U'\U0010FFFD').fontIndex, 0);
    auto metrics = fonts.metrics("Fonts/TestSans", 32);
    ASSERT_TRUE(metrics);
    EXPECT_EQ(metrics->advance(U'Ж'), face->advance(U'Ж'));
    EXPECT_EQ(metrics->lineHeight(), face->lineHeight());
    EXPECT_FALSE(fonts.face("Fonts/broken", 32));
    EXPECT_FALSE(fonts.face("Fonts/none_such", 32));
}

}  // namespace
}  // namespace corvane::test

namespace corvane::test {
namespace {

// The game's own font mapping: every font the languages use has every character of its language,
// and Russian reads as proportional text in each.
TEST(Fonts, ContentFontsCoverTheirLanguages) {
    ASSERT_NE(offscreenApp(), nullptr);
    Resources content(std::filesystem::path(CORVANE_SOURCE_DIR) / "content");
    sdl::FontLibrary fonts(content);
    struct Case {
        const char* font;
        std::u32string text;
    };
    const std::u32string latin = U"The quick brown fox, 0123456789!?";
    const std::u32string russian = U"Съешь же ещё этих мягких французских булок";
    const std::u32string japanese = U"いろはにほへと、カタカナ、漢字の絵と色。";
    const std::u32string korean = U"다람쥐 헌 쳇바퀴에 타고파";
    const std::vector<Case> cases = {
        {"Fonts/JKG-M_3", latin + russian + japanese},
        {"Fonts/mplus-1p-regular", latin + russian + japanese},
        {"Fonts/PixelMplus12-Regular", latin + russian + japanese},
        {"Fonts/SCDream4", latin + korean},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        auto face = fonts.face(c.font, 24);
        ASSERT_TRUE(face);
        for (char32_t ch : c.text) EXPECT_TRUE(face->hasGlyph(ch)) << "U+" << std::hex << static_cast<int>(ch);
    }
    // Russian is set proportionally, not in the full-width forms of the Japanese faces.
    for (const char* font : {"Fonts/JKG-M_3", "Fonts/mplus-1p-regular", "Fonts/SCDream4"}) {
        SCOPED_TRACE(font);
        auto face = fonts.face(font, 24);
        ASSERT_TRUE(face);
        float width = 0;
        for (char32_t ch : russian) width += face->advance(ch);
        EXPECT_LT(width / static_cast<float>(russian.size()), 0.7f * 24);
    }
}

}  // namespace
}  // namespace corvane::test
