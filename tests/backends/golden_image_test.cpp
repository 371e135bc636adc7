// The real renderer on the offscreen driver against committed golden images.
#include <gtest/gtest.h>

#include "backend_test_support.hpp"
#include "engine/render/Camera.hpp"
#include "golden_scene.hpp"

namespace corvane::test {
namespace {

// Whether the frame last drawn shows the picture's red disc where the picture quad, `side` wide
// (as built: 2.2), has it.
bool showsRedDisc(sdl::SdlApp& app, const GoldenScene& scene, float side = 2.2f) {
    const glm::vec2 inPicture{0.28f, 0.58f};  // the disc's place in the frame camera's view
    const glm::vec3 onQuad =
        inFrontOfMainCamera(-1.25f + (inPicture.x - 0.5f) * side, 2.3f + (inPicture.y - 0.5f) * side, 8);
    const glm::vec3 screen = scene.mainCamera->getComponent<Camera>()->worldToScreenPoint(onQuad);
    auto frame = app.renderer().readFrame();
    if (!frame) return false;
    glm::ivec4 p = pixelAt(*frame, static_cast<int>(screen.x), static_cast<int>(screen.y));
    return p.x > 150 && p.y < 100 && p.z < 100;  // red, green, blue
}

TEST(GoldenImage, SceneWithPictureLightsMaskAndThreeScripts) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr) << "no offscreen GL 3.3 context";
    World world;
    buildGoldenScene(world);
    app->attach(world);
    for (int i = 0; i < 30; ++i) app->stepFrame(1.0 / 60);  // the particles spread out
    auto frame = app->renderer().readFrame();
    app->detach();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(matchesGolden(*frame, "scene"));
}

// The picture's camera films only while the picture is on screen; back in view, the picture shows
// what its world looks like now, not what it looked like when it left.
TEST(GoldenImage, APictureOffScreenIsNotFilmedAndIsCurrentWhenItReturns) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr) << "no offscreen GL 3.3 context";
    World world;
    GoldenScene scene = buildGoldenScene(world);
    app->attach(world);

    app->stepFrame(1.0 / 60);
    EXPECT_EQ(app->renderer().texturePasses(), 1);
    EXPECT_TRUE(showsRedDisc(*app, scene));

    scene.pictureQuad->setActive(false);
    scene.disc->setActive(false);  // the picture world changes while nobody looks
    app->stepFrame(1.0 / 60);
    EXPECT_EQ(app->renderer().texturePasses(), 0);

    scene.pictureQuad->setActive(true);
    app->stepFrame(1.0 / 60);
    EXPECT_EQ(app->renderer().texturePasses(), 1);
    EXPECT_FALSE(showsRedDisc(*app, scene));
    app->detach();
}

// A picture is filmed no larger than the screen shows it, a little above, and shows its world all
// the same; shown larger than its texture, at its texture's own size.
TEST(GoldenImage, APictureIsFilmedNoLargerThanItIsShown) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr) << "no offscreen GL 3.3 context";
    World world;
    GoldenScene scene = buildGoldenScene(world);
    app->attach(world);
    const float side = 2.2f;  // the picture quad's, as built
    struct Shown {
        const char* name;
        float scale;          // of the quad as built
        int lowest, highest;  // the filmed side
    };
    const Shown cases[] = {
        {"a quarter as large", 0.25f, 16, 255},
        {"as built", 1, 64, 256},
        {"larger than its texture", 1.6f, 256, 256},
        {"small again", 0.25f, 16, 255},
    };
    int quarter = 0;
    for (const Shown& shown : cases) {
        SCOPED_TRACE(shown.name);
        scene.pictureQuad->transform().setLocalScale({side * shown.scale, side * shown.scale, 1});
        app->stepFrame(1.0 / 60);
        const glm::ivec2 filmed = app->renderer().filmedSize("Picture");
        EXPECT_EQ(filmed.x, filmed.y);  // square, as its texture
        EXPECT_GE(filmed.x, shown.lowest);
        EXPECT_LE(filmed.x, shown.highest);
        if (shown.scale == 0.25f) {
            if (quarter) {
                EXPECT_EQ(filmed.x, quarter);  // the same size as the first time shown so
            }
            quarter = filmed.x;
        }
        EXPECT_TRUE(showsRedDisc(*app, scene, side * shown.scale));
    }
    app->detach();
}

}  // namespace
}  // namespace corvane::test
