// While only screen-space UI changes, the renderer draws again only where it changed; the frame
// must come out exactly as a whole redraw of the same state, and anything else draws it whole.
#include <gtest/gtest.h>

#include <functional>

#include "backend_test_support.hpp"
#include "engine/overlay/ScreenOverlay.hpp"
#include "engine/render/AmbientLight.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace corvane::test {
namespace {

// A lit checker wall behind a translucent page; on the page a button (picture and label under a
// canvas group) and a caption that overlaps the button and is drawn after it.
struct TitleLike {
    GameObject* wall = nullptr;
    GameObject* button = nullptr;
    CanvasGroup* group = nullptr;
    Text* label = nullptr;
    Camera* camera = nullptr;

    explicit TitleLike(World& world) {
        world.beginBatch();
        GameObject* cameraObject = world.createObject("Camera");
        camera = cameraObject->addComponent<Camera>();
        camera->backgroundColor = Color{0.16f, 0.17f, 0.23f, 1};
        wall = world.createObject("Wall");
        wall->transform().setLocalPosition({0.4f, 0.3f, 8});
        wall->transform().setLocalScale({3, 4, 1});
        auto* sprite = wall->addComponent<SpriteRenderer>();
        sprite->sprite = "Textures/checker";
        sprite->quad.size = {1, 1};
        sprite->lit = true;
        world.createObject("Ambient")->addComponent<AmbientLight>()->intensity = 0.8f;

        GameObject* canvas = world.createObject("Canvas");
        canvas->addComponent<Canvas>();
        GameObject* page = rect(world, canvas, "Page", {0, 0}, {600, 1000});
        page->addComponent<Image>()->setColor(Color{0.92f, 0.9f, 0.85f, 0.6f});
        button = rect(world, page, "Button", {0, -200}, {320, 90});
        button->addComponent<Image>()->sprite = "Textures/stripes";
        group = button->addComponent<CanvasGroup>();
        label = text(world, button, "Label", {0, 0}, {320, 90}, "Continue");
        text(world, page, "Caption", {0, -170}, {560, 80}, "A caption over the button")
            ->setColor(Color{0.6f, 0.1f, 0.1f, 1});
        world.endBatch();
    }

    static GameObject* rect(World& world, GameObject* parent, const char* name, glm::vec2 at, glm::vec2 size) {
        GameObject* o = world.createObject(name, parent);
        auto* rt = o->addComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->setAnchoredPosition(at);
        return o;
    }
    static Text* text(World& world, GameObject* parent, const char* name, glm::vec2 at, glm::vec2 size,
                      const char* content) {
        auto* t = rect(world, parent, name, at, size)->addComponent<Text>();
        t->text = content;
        t->font = "Fonts/TestSans";
        t->fontSize = 40;
        t->alignment = Alignment::MiddleCenter;
        t->setColor(Color{0.1f, 0.1f, 0.1f, 1});
        return t;
    }
};

int differingPixels(const sdl::Image& a, const sdl::Image& b) {
    int n = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        n += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2];
    return n;
}

struct Change {
    const char* name;
    std::function<void(TitleLike&, World&)> apply;
};

TEST(PartialFrame, AChangedUiElementRedrawsOnlyItsPixelsAndMatchesAWholeRedraw) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr) << "no offscreen GL 3.3 context";
    const Change changes[] = {
        {"the button's group fades", [](TitleLike& t, World&) { t.group->alpha = 0.35f; }},
        {"the button moves",
         [](TitleLike& t, World&) {
             t.button->getComponent<RectTransform>()->setAnchoredPosition({40, -260});
         }},
        {"the label changes", [](TitleLike& t, World&) { t.label->text = "Go on"; }},
        {"the button hides", [](TitleLike& t, World&) { t.button->setActive(false); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        World world;
        TitleLike title(world);
        app->attach(world);
        app->stepFrame(1.0 / 60);
        const sdl::PixelBox whole{0, 0, 640, 1136};
        ASSERT_EQ(app->renderer().redrawn(), whole);

        change.apply(title, world);
        app->stepFrame(1.0 / 60);
        sdl::PixelBox part = app->renderer().redrawn();
        EXPECT_FALSE(part.empty());
        EXPECT_LT(part.w * part.h, whole.w * whole.h / 8);
        auto partial = app->renderer().readFrame();

        app->renderer().forgetFrame();
        app->stepFrame(1.0 / 60);
        EXPECT_EQ(app->renderer().redrawn(), whole);
        auto redrawn = app->renderer().readFrame();
        app->detach();
        ASSERT_TRUE(partial && redrawn);
        EXPECT_EQ(differingPixels(*partial, *redrawn), 0);
    }
}

TEST(PartialFrame, ChangesOutsideScreenUiDrawTheWholeFrame) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr) << "no offscreen GL 3.3 context";
    const Change changes[] = {
        {"a world sprite moves",
         [](TitleLike& t, World&) {
             t.wall->transform().setLocalPosition({0.5f, 0.3f, 8});
         }},
        {"the camera's background changes", [](TitleLike& t, World&) { t.camera->backgroundColor = Color::black(); }},
        {"the overlay shows", [](TitleLike&, World& w) { w.subsystem<ScreenOverlay>().show(Color::black(), 0.3f); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        World world;
        TitleLike title(world);
        app->attach(world);
        app->stepFrame(1.0 / 60);
        change.apply(title, world);
        app->stepFrame(1.0 / 60);
        EXPECT_EQ(app->renderer().redrawn(), (sdl::PixelBox{0, 0, 640, 1136}));
        app->detach();
    }
}

TEST(PartialFrame, AnUnchangedFrameRedrawsNothing) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr) << "no offscreen GL 3.3 context";
    World world;
    TitleLike title(world);
    app->attach(world);
    app->stepFrame(1.0 / 60);
    auto before = app->renderer().readFrame();
    app->stepFrame(1.0 / 60);
    EXPECT_TRUE(app->renderer().redrawn().empty());
    auto after = app->renderer().readFrame();
    app->detach();
    ASSERT_TRUE(before && after);
    EXPECT_EQ(differingPixels(*before, *after), 0);
}

}  // namespace
}  // namespace corvane::test
