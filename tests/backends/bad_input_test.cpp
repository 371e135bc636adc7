// Missing or broken images and fonts are logged and skipped: whatever shows them draws nothing,
// and the rest of the frame is drawn as usual.
#include <gtest/gtest.h>

#include "backend_test_support.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace corvane::test {
namespace {

TEST(BadInput, MissingOrCorruptImagesAndFontsDrawNothing) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr);
    // In place before the frame is drawn, so that it catches what is logged when the images and
    // the font fail to load.
    LogCapture log;
    World world;
    auto* cam = world.createObject("Camera")->addComponent<Camera>();
    // Black, so any pixel that lit() counts was put there by something drawn.
    cam->backgroundColor = Color{0, 0, 0, 1};
    struct Case {
        const char* what;
        const char* sprite;
        float x;
    };
    // The quads are 1.2 wide and stand 1.5 apart, which leaves a gap of 0.3: the good image cannot
    // light the places of the bad ones.
    const std::vector<Case> sprites = {{"missing image", "Textures/nowhere", -1.5f},
                                       {"corrupt image", "Textures/corrupt", 0},
                                       {"good image", "Textures/checker", 1.5f}};
    for (const Case& c : sprites) {
        GameObject* o = world.createObject(c.what);
        o->transform().setLocalPosition({c.x, 0, 10});
        auto* s = o->addComponent<SpriteRenderer>();
        s->sprite = c.sprite;
        s->quad.size = {1.2f, 1.2f};
    }
    GameObject* canvas = world.createObject("Canvas");
    canvas->addComponent<Canvas>();
    GameObject* text = world.createObject("BrokenFontText", canvas);
    text->addComponent<RectTransform>()->sizeDelta = {600, 200};
    text->transform().setLocalPosition({0, 300, 0});
    auto* t = text->addComponent<Text>();
    t->text = "NOT SHOWN";
    t->font = "Fonts/broken";
    t->fontSize = 80;
    GameObject* image = world.createObject("MissingImage", canvas);
    image->addComponent<RectTransform>()->sizeDelta = {300, 100};
    image->transform().setLocalPosition({0, -300, 0});
    image->addComponent<Image>()->sprite = "Textures/nowhere_either";

    app->attach(world);
    app->stepFrame(1.0 / 60);
    auto frame = app->renderer().readFrame();
    // Detached before the first check that can leave the test early, since the app outlives this
    // world.
    app->detach();
    ASSERT_TRUE(frame);

    // Counts the pixels whose red is above 20, with x1 and y1 themselves left out.
    auto lit = [&](int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += pixelAt(*frame, x, y)[0] > 20;
        return count;
    };
    Camera& c = *cam;
    for (const Case& s : sprites) {
        SCOPED_TRACE(s.what);
        glm::vec3 at = c.worldToScreenPoint({s.x, 0, 10});
        // The box is 60 by 60 pixels around the sprite's centre, 3600 in all, so more than 3000
        // means the good image nearly fills it, while a bad one must leave it wholly black.
        int n = lit(static_cast<int>(at.x) - 30, static_cast<int>(at.y) - 30, static_cast<int>(at.x) + 30,
                    static_cast<int>(at.y) + 30);
        if (std::string(s.sprite) == "Textures/checker")
            EXPECT_GT(n, 3000);
        else
            EXPECT_EQ(n, 0);
    }
    // The canvas centre is at (320, 568) on the 640 × 1136 screen. The text's rectangle, 600 by
    // 200 and 300 above it, covers x 20 to 620 and y 768 to 968.
    EXPECT_EQ(lit(20, 568 + 200, 620, 568 + 400), 0) << "text in a broken font";
    // Likewise 300 by 100, centred 300 below the middle: x 170 to 470, y 218 to 318.
    EXPECT_EQ(lit(170, 568 - 350, 470, 568 - 250), 0) << "image with a missing sprite";
    EXPECT_TRUE(log.contains("Textures/nowhere"));
    EXPECT_TRUE(log.contains("Textures/corrupt"));
    EXPECT_TRUE(log.contains("Fonts/broken"));
    EXPECT_TRUE(log.contains("Textures/nowhere_either"));
}

}  // namespace
}  // namespace corvane::test
