// What is resident follows what is drawn: an image's size comes from its header without decoding
// it, a texture is made when first drawn (SVG pictures at the screen's scale or the size they are
// shown at, laid out at their own size) and dropped once it has not been drawn for a while.
#include <gtest/gtest.h>

#include "backend_test_support.hpp"
#include "backends/sdl/image/ImageHeader.hpp"
#include "backends/sdl/image/TextureLibrary.hpp"

namespace corvane::test {
namespace {

TEST(ImageHeader, SizesAreReadFromTheFirstBytes) {
    // The length 24 is given because the bytes contain zeros, at which a plain C string would end.
    // They are the signature (8), the chunk length and name (8), then width and height,
    // big-endian: 0x0280 = 640 and 0x0470 = 1136.
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x02\x80\0\0\x04\x70", 24) + "rest";
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<glm::ivec2> size;
    };
    // Fractional SVG sizes are expected rounded to the nearest pixel: 7.6 becomes 8 and 10.4
    // becomes 10. The PNG cut to 20 bytes still has its width (bytes 16 to 19) but not its height,
    // so no size may be reported.
    const std::vector<Case> cases = {
        {"a PNG", png, glm::ivec2(640, 1136)},
        {"an SVG", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)",
         glm::ivec2(40, 20)},
        {"an SVG in px, after an XML line", "<?xml version='1.0'?>\n<svg height='12px' width='7.6px'>",
         glm::ivec2(8, 12)},
        {"stroke-width is not the width", R"(<svg stroke-width="3" height="5">)", std::nullopt},
        {"an SVG sized in percent", R"(<svg width="100%" height="100%">)", std::nullopt},
        {"percent of its viewBox", R"(<svg width="100%" height="100%" viewBox="0 0 30 10.4">)", glm::ivec2(30, 10)},
        {"a PNG cut short", png.substr(0, 20), std::nullopt},
        {"not an image", "GIF89a....", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sdl::declaredImageSize(c.bytes), c.size);
    }
}

TEST(TextureResidency, ImagesAreLoadedWhenDrawnAndDroppedWhenNoLongerDrawn) {
    ASSERT_NE(offscreenApp(), nullptr);
    sdl::TextureLibrary textures(testContent());
    EXPECT_EQ(textures.pixelSize("Textures/star"), glm::vec2(40, 20));
    EXPECT_EQ(textures.residentCount(), 0u) << "a size needs no texture";

    // The star is 40 wide, so a scale of 0.5 makes its texture 20 wide.
    textures.setPictureScale(0.5f);
    const sdl::GlTexture* star = textures.get("Textures/star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->width(), 20) << "drawn at the screen's scale";
    EXPECT_EQ(textures.pixelSize("Textures/star"), glm::vec2(40, 20)) << "laid out at its own size";
    EXPECT_EQ(textures.residentCount(), 1u);

    // The star was drawn before the loop, so the first endFrame() closes the frame it was drawn
    // in. It must survive kKeepFrames frame ends and go at the next one, while the checker, drawn
    // every time, stays.
    for (long i = 0; i < sdl::TextureLibrary::kKeepFrames; ++i) {
        textures.get("Textures/checker");  // drawn every frame
        textures.endFrame();
    }
    EXPECT_EQ(textures.residentCount(), 2u) << "kept while recently drawn";
    textures.get("Textures/checker");
    textures.endFrame();
    EXPECT_EQ(textures.residentCount(), 1u) << "the star, not drawn for a while, is dropped";
    EXPECT_EQ(textures.pixelSize("Textures/star"), glm::vec2(40, 20)) << "its size stays known";
    EXPECT_NE(textures.get("Textures/star"), nullptr) << "and it comes back when drawn again";
}

TEST(TextureResidency, PicturesAreDecodedNoLargerThanTheyAreShown) {
    ASSERT_NE(offscreenApp(), nullptr);
    sdl::TextureLibrary textures(testContent());
    struct Step {
        const char* what;
        std::optional<glm::vec2> shown;
        int width;  // of the star's texture; its own is 40
    };
    // The steps share one library and depend on their order, because a texture grows when needed
    // but does not shrink. Sizes move in factors of √2: 12 of 40 is 0.3, between 2^-2 = 0.25 and
    // 2^-1.5 ≈ 0.354, so the larger is taken and 40 · 0.354 ≈ 14. For (12, 10) the height asks for
    // 10 / 20 = 0.5, more than the width's 0.3, which gives 20.
    const std::vector<Step> steps = {
        {"shown at a quarter", glm::vec2(10, 5), 10},
        {"a little larger: the next step up, 2^-1.5", glm::vec2(12, 6), 14},
        {"smaller again: nothing decoded again", glm::vec2(8, 4), 14},
        {"the taller side decides", glm::vec2(12, 10), 20},
        {"shown at an unknown size: the screen's scale", std::nullopt, 40},
        {"never above its own size", glm::vec2(400, 200), 40},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const sdl::GlTexture* star = textures.get("Textures/star", step.shown);
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star->width(), step.width);
        EXPECT_EQ(textures.pixelSize("Textures/star"), glm::vec2(40, 20)) << "laid out at its own size";
    }
    const sdl::GlTexture* checker = textures.get("Textures/checker", glm::vec2(1, 1));
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(checker->width(), textures.pixelSize("Textures/checker")->x) << "a raster image keeps its pixels";

    // A new library is needed, since the star in the first one has already grown to 40. Shown at
    // 0.5 of 40 it would need only 1/80 of its size, but the floor is 0.8 / 8 = 0.1, which gives 4
    // pixels.
    sdl::TextureLibrary fresh(testContent());
    fresh.setPictureScale(0.8f);
    EXPECT_EQ(fresh.get("Textures/star", glm::vec2(0.5f, 0.25f))->width(), 4)
        << "an eighth of the screen's scale at least";
}

TEST(TextureResidency, ATextureReplacedByALargerOneLastsUntilTheFrameEnds) {
    ASSERT_NE(offscreenApp(), nullptr);
    sdl::TextureLibrary textures(testContent());
    // The ids are copied out as numbers, so the checks below do not go through the first texture's
    // pointer after it has been replaced.
    const GLuint small = textures.get("Textures/star", glm::vec2(10, 5))->id();
    const GLuint large = textures.get("Textures/star", glm::vec2(40, 20))->id();
    EXPECT_NE(small, large);
    EXPECT_TRUE(glIsTexture(small)) << "quads of this frame may still draw with it";
    // No kKeepFrames wait applies to a replaced texture: a single frame end must delete it, while
    // its successor stays.
    textures.endFrame();
    EXPECT_FALSE(glIsTexture(small));
    EXPECT_TRUE(glIsTexture(large));
    EXPECT_EQ(textures.residentCount(), 1u);
}

}  // namespace
}  // namespace corvane::test
