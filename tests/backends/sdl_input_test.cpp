// SDL events become the world's input: one pointer (the left mouse button or the first finger) in
// drawable pixels, key presses that last one frame, and the window's own actions.
#include <gtest/gtest.h>

#include <SDL.h>

#include "backends/sdl/app/SdlInput.hpp"
#include "engine/input/KeyInput.hpp"
#include "engine/input/PointerInput.hpp"

namespace corvane::test {
namespace {

using Kind = PointerInput::Kind;

// Builds a button event from a zeroed SDL_Event, so fields not set here are 0. The default `which`
// of 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID instead gives the kind of event SDL makes
// out of a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels, so x and y are
// floats here while the mouse helpers take integers.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

struct Expected {
    Kind kind;
    glm::vec2 window;
};

TEST(SdlInput, MouseAndTouchAreOnePointerInDrawablePixels) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        std::vector<Expected> pointer;
    };
    // Mouse positions scale by `ratio`, finger positions by `drawable`: the press at (10, 20) is
    // expected at (20, 40), the finger at (0.5, 0.25) at (0.5 · 900, 0.25 · 1600) = (450, 400).
    const glm::vec2 ratio{2, 2}, drawable{900, 1600};
    const std::vector<Case> cases = {
        {"left button press, drag and release, on a high-DPI window",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseMotion(15, 25), mouseButton(SDL_MOUSEBUTTONUP, 15, 25)},
         {{Kind::Down, {20, 40}}, {Kind::Move, {30, 50}}, {Kind::Up, {30, 50}}}},
        {"right button and mouse events made from touch are not the pointer",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT),
          mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
         {}},
        {"a finger, in fractions of the drawable; a second finger is ignored",
         {finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
          finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
          finger(SDL_FINGERUP, 8, 0.2f, 0.2f), finger(SDL_FINGERUP, 7, 0.5f, 0.5f)},
         {{Kind::Down, {450, 400}}, {Kind::Move, {450, 800}}, {Kind::Up, {450, 800}}}},
        {"the mouse is ignored while a finger is down",
         {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), mouseMotion(2, 2),
          finger(SDL_FINGERUP, 1, 0.5f, 0.5f)},
         {{Kind::Down, {450, 800}}, {Kind::Up, {450, 800}}}},
        {"a release without a press is dropped",
         {mouseButton(SDL_MOUSEBUTTONUP, 5, 5), finger(SDL_FINGERUP, 3, 0.1f, 0.1f)},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world and input, because both keep state between events: queued
        // pointer events in one, the held pointer in the other.
        World world;
        sdl::SdlInput input;
        for (const SDL_Event& e : c.events) input.handle(e, world, ratio, drawable);
        auto got = world.subsystem<PointerInput>().take();
        // A wrong count ends the test here, which keeps the index into c.pointer below in range.
        ASSERT_EQ(got.size(), c.pointer.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].kind, c.pointer[i].kind) << i;
            EXPECT_EQ(got[i].window, c.pointer[i].window) << i;
        }
        // Every press in the table is either released or ignored, so nothing may be left held,
        // also after a stray release.
        EXPECT_FALSE(input.pointerHeld());
    }
}

TEST(SdlInput, KeysLastOneFrameAndWindowKeysGoToTheApp) {
    World world;
    sdl::SdlInput input;
    using Action = sdl::SdlInput::AppAction;
    EXPECT_EQ(input.handle(key(SDLK_SPACE), world, {1, 1}, {640, 1136}), Action::None);
    // The keypad's Enter is expected as plain Key::Enter below.
    input.handle(key(SDLK_KP_ENTER), world, {1, 1}, {640, 1136});
    input.handle(key(SDLK_ESCAPE, true), world, {1, 1}, {640, 1136});  // auto-repeat: no new press
    // This key is handled like the others but must add nothing to the list expected below.
    input.handle(key(SDLK_a), world, {1, 1}, {640, 1136});
    EXPECT_EQ(input.handle(key(SDLK_F11), world, {1, 1}, {640, 1136}), Action::ToggleFullscreen);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(input.handle(quit, world, {1, 1}, {640, 1136}), Action::Quit);

    KeyInput& keys = world.subsystem<KeyInput>();
    EXPECT_TRUE(keys.pressesThisFrame().empty()) << "presses show from the next frame on";
    // The first step makes the two collected presses visible in the order they came; the second,
    // with no new events in between, must clear them.
    world.step(1.0 / 60);
    EXPECT_EQ(keys.pressesThisFrame(), (std::vector<Key>{Key::Space, Key::Enter}));
    EXPECT_FALSE(keys.wasPressed(Key::Escape));
    world.step(1.0 / 60);
    EXPECT_TRUE(keys.pressesThisFrame().empty());
}

}  // namespace
}  // namespace corvane::test
