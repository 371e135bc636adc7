// The real renderer on the offscreen driver against committed golden images.
#include <gtest/gtest.h>

#include "backend_test_support.hpp"
#include "engine/render/Camera.hpp"
#include "golden_scene.hpp"

namespace corvane::test {
namespace {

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
    // Where the picture shows the red disc: its place in the frame camera's view, on the quad.
    const glm::vec2 inPicture{0.28f, 0.58f};
    const glm::vec3 onQuad =
        inFrontOfMainCamera(-1.25f + (inPicture.x - 0.5f) * 2.2f, 2.3f + (inPicture.y - 0.5f) * 2.2f, 8);
    const glm::vec3 screen = scene.mainCamera->getComponent<Camera>()->worldToScreenPoint(onQuad);
    auto redAtDisc = [&] {
        auto frame = app->renderer().readFrame();
        if (!frame) return false;
        glm::ivec4 p = pixelAt(*frame, static_cast<int>(screen.x), static_cast<int>(screen.y));
        return p.x > 150 && p.y < 100 && p.z < 100;  // red, green, blue
    };

    app->stepFrame(1.0 / 60);
    EXPECT_EQ(app->renderer().texturePasses(), 1);
    EXPECT_TRUE(redAtDisc());

    scene.pictureQuad->setActive(false);
    scene.disc->setActive(false);  // the picture world changes while nobody looks
    app->stepFrame(1.0 / 60);
    EXPECT_EQ(app->renderer().texturePasses(), 0);

    scene.pictureQuad->setActive(true);
    app->stepFrame(1.0 / 60);
    EXPECT_EQ(app->renderer().texturePasses(), 1);
    EXPECT_FALSE(redAtDisc());
    app->detach();
}

}  // namespace
}  // namespace corvane::test
