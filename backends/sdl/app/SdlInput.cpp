/*
 * Sorts each SDL event by type and passes it to the world's pointer or key input, drops it, or
 * returns an action for the caller to carry out. The held mouse button and the held finger are
 * remembered between events and are never both set: whichever presses first owns the pointer until
 * it lets go.
 */
#include "backends/sdl/app/SdlInput.hpp"

#include <SDL.h>

#include "engine/input/KeyInput.hpp"
#include "engine/input/PointerInput.hpp"

namespace corvane::sdl {

SdlInput::AppAction SdlInput::handle(const SDL_Event& event, World& world, glm::vec2 pixelRatio, glm::vec2 drawable) {
    auto pointer = [&world]() -> PointerInput& { return world.subsystem<PointerInput>(); };
    switch (event.type) {
        case SDL_QUIT: return AppAction::Quit;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can mimic a mouse from touches; such a copy could claim the pointer and shut out
            // the finger itself.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || finger_) break;
            mouseHeld_ = true;
            pointer().down(glm::vec2(event.button.x, event.button.y) * pixelRatio);
            break;
        case SDL_MOUSEBUTTONUP:
            // A release whose press was dropped, say during a touch, is dropped too.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
            mouseHeld_ = false;
            pointer().up(glm::vec2(event.button.x, event.button.y) * pixelRatio);
            break;
        case SDL_MOUSEMOTION:
            // Needs no held button, so hovering also reaches the world.
            if (event.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
            pointer().move(glm::vec2(event.motion.x, event.motion.y) * pixelRatio);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            pointer().scroll(glm::vec2(event.wheel.preciseX, event.wheel.preciseY));
            break;
        case SDL_FINGERDOWN:
            if (finger_ || mouseHeld_) break;
            finger_ = event.tfinger.fingerId;
            // Half across and a quarter down a 900 by 1600 drawable gives pixel (450, 400).
            pointer().down(glm::vec2(event.tfinger.x, event.tfinger.y) * drawable);
            break;
        case SDL_FINGERMOTION:
            // An empty `finger_` differs from every id, so this also drops motion when no finger
            // holds the pointer.
            if (finger_ != event.tfinger.fingerId) break;
            pointer().move(glm::vec2(event.tfinger.x, event.tfinger.y) * drawable);
            break;
        case SDL_FINGERUP:
            if (finger_ != event.tfinger.fingerId) break;
            finger_.reset();
            pointer().up(glm::vec2(event.tfinger.x, event.tfinger.y) * drawable);
            break;
        case SDL_KEYDOWN:
            // A held key counts once; this covers F11 too, which would otherwise keep switching
            // back and forth.
            if (event.key.repeat) break;
            switch (event.key.keysym.sym) {
                case SDLK_SPACE: world.subsystem<KeyInput>().press(Key::Space); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: world.subsystem<KeyInput>().press(Key::Enter); break;
                case SDLK_ESCAPE: world.subsystem<KeyInput>().press(Key::Escape); break;
                case SDLK_LEFT: world.subsystem<KeyInput>().press(Key::Left); break;
                case SDLK_RIGHT: world.subsystem<KeyInput>().press(Key::Right); break;
                case SDLK_F11: return AppAction::ToggleFullscreen;
                default: break;
            }
            break;
        default: break;
    }
    return AppAction::None;
}

}  // namespace corvane::sdl
