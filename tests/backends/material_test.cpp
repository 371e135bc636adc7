// Materials change how a sprite looks: a grey material drains its colours; a missing or broken
// one is logged (with the place in the file) and the sprite keeps the default look.
#include <gtest/gtest.h>

#include "backend_test_support.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace corvane::test {
namespace {

TEST(Materials, GreyMissingAndBroken) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr);
    // Capturing starts before the sprites exist, so a message is caught whether it comes at setup
    // or while drawing.
    LogCapture log;
    World world;
    auto* camera = world.createObject("Camera")->addComponent<Camera>();
    // The sprites stand 1.5 units apart and are 1.2 wide, so none covers a neighbour's centre.
    struct Case {
        const char* material;
        bool grey;
        float x;
    };
    const std::vector<Case> cases = {{"", false, -1.5f},
                                     {"Materials/Gray", true, 0},
                                     {"Materials/Nowhere", false, 1.5f},
                                     {"Materials/Broken", false, 3}};
    for (const Case& c : cases) {
        GameObject* o = world.createObject(c.material);
        o->transform().setLocalPosition({c.x, 0, 10});
        auto* s = o->addComponent<SpriteRenderer>();
        s->sprite = "Textures/disc";
        s->material = c.material;
        s->quad.size = {1.2f, 1.2f};
    }
    app->attach(world);
    app->stepFrame(1.0 / 60);
    auto frame = app->renderer().readFrame();
    // Detaching comes before the assertion, which returns from the test on failure and would
    // otherwise leave the app attached to a world being destroyed.
    app->detach();
    ASSERT_TRUE(frame);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.material);
        // Projecting the point where the sprite was placed gives the pixel at the disc's centre.
        glm::vec3 at = camera->worldToScreenPoint({c.x, 0, 10});
        glm::ivec4 px = pixelAt(*frame, static_cast<int>(at.x), static_cast<int>(at.y));
        if (c.grey) {
            EXPECT_NEAR(px.x, px.y, 2);
            EXPECT_NEAR(px.y, px.z, 2);
            // The grey is a weighted sum of the disc's colour (220, 40, 40): 65.78 + 23.48 + 4.56,
            // about 94, where a plain average would give 100.
            EXPECT_NEAR(px.x, 0.299 * 220 + 0.587 * 40 + 0.114 * 40, 3);
        } else {
            EXPECT_NEAR(px.x, 220, 3);
            EXPECT_NEAR(px.y, 40, 3);
        }
    }
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Materials/Nowhere"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Materials/Broken:2:"));
}

}  // namespace
}  // namespace corvane::test
