// The real renderer on the offscreen driver against committed golden images.
#include <gtest/gtest.h>

#include "backend_test_support.hpp"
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

}  // namespace
}  // namespace corvane::test
