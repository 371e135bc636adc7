// The UI in a window wider than the canvas: the canvas is letterboxed (the camera's picture shows
// in the bars), texts wrap (never at a no-break space), align and space their lines, a reveal shows
// half a text, a canvas group halves an image, and the screen overlay darkens everything, bars too.
#include <gtest/gtest.h>

#include <SDL.h>

#include "backend_test_support.hpp"
#include "engine/overlay/ScreenOverlay.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextReveal.hpp"

namespace corvane::test {
namespace {

// The anchors are left at their defaults, so `position` and `size` alone place the element
// relative to its parent.
GameObject* element(World& world, GameObject* parent, const char* name, glm::vec2 position, glm::vec2 size) {
    GameObject* o = world.createObject(name, parent);
    auto* rt = o->addComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->setAnchoredPosition(position);
    return o;
}

Text* text(GameObject* o, const char* content, Alignment alignment) {
    auto* t = o->addComponent<Text>();
    t->text = content;
    t->font = "Fonts/TestSans";
    t->fontSize = 36;
    t->alignment = alignment;
    return t;
}

TEST(UiLetterbox, WideWindowTextsRevealGroupAndOverlay) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr);
    // The window belongs to the app, which outlives this test, so the size set here has to be put
    // back further down.
    SDL_SetWindowSize(app->window().handle(), 900, 700);
    World world;
    // This teal differs clearly from the near-white page, so the picture shows where the canvas
    // ends and the bars begin.
    world.createObject("Camera")->addComponent<Camera>()->backgroundColor = Color{0.1f, 0.45f, 0.5f, 1};
    GameObject* canvas = world.createObject("Canvas");
    canvas->addComponent<Canvas>();
    GameObject* page = world.createObject("Page", canvas);
    auto* pageRect = page->addComponent<RectTransform>();
    // Anchors on opposite corners with no extra size stretch the page over the whole canvas,
    // whatever size that has.
    pageRect->anchorMin = {0, 0};
    pageRect->anchorMax = {1, 1};
    pageRect->sizeDelta = {0, 0};
    page->addComponent<Image>()->setColor(Color{0.92f, 0.92f, 0.88f, 1});

    Text* wrapped = text(element(world, page, "Wrapped", {0, 330}, {560, 300}),
                         "A long line wraps at spaces, but these\u00A0words\u00A0stay together.", Alignment::UpperLeft);
    wrapped->setColor(Color{0.1f, 0.1f, 0.1f, 1});
    wrapped->lineSpacing = 1.4f;
    Text* revealed = text(element(world, page, "Revealed", {0, 60}, {560, 120}),
                          "Half <color=#C03030>of this</color> shows", Alignment::MiddleCenter);
    revealed->setColor(Color{0.1f, 0.1f, 0.1f, 1});
    auto* reveal = revealed->gameObject().addComponent<TextReveal>();
    reveal->setProgress(0.5f);
    Text* right = text(element(world, page, "Right", {0, -120}, {560, 120}), "Right, low", Alignment::LowerRight);
    right->setColor(Color{0.2f, 0.2f, 0.6f, 1});

    // The two squares share size and colour, so the group's alpha is the only difference between
    // them. Over the page the faded one's green should come to about (0.1 + 0.92) / 2 = 0.51
    // before the overlay darkens it.
    GameObject* faded = element(world, page, "Faded", {-150, -350}, {200, 200});
    faded->addComponent<Image>()->setColor(Color{0.9f, 0.1f, 0.1f, 1});
    faded->addComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* solid = element(world, page, "Solid", {150, -350}, {200, 200});
    solid->addComponent<Image>()->setColor(Color{0.9f, 0.1f, 0.1f, 1});

    world.subsystem<ScreenOverlay>().show(Color::black(), 0.25f);

    // The world is complete before it is attached, and a single step draws it. The frame is read
    // while the world is still attached; detaching must come before the test returns, because
    // `world` is destroyed then and the app is not.
    app->attach(world);
    app->stepFrame(1.0 / 60);
    auto frame = app->renderer().readFrame();
    app->detach();
    // The size is restored before the checks, since a failing ASSERT returns at once and would
    // leave later tests with a 900 × 700 window.
    SDL_SetWindowSize(app->window().handle(), 640, 1136);
    ASSERT_TRUE(frame);
    // The size is checked ahead of the golden comparison, so a resize that did not take effect is
    // reported as such and not as a picture mismatch.
    ASSERT_EQ(frame->width, 900);
    ASSERT_EQ(frame->height, 700);
    EXPECT_TRUE(matchesGolden(*frame, "ui_letterbox"));
}

}  // namespace
}  // namespace corvane::test
