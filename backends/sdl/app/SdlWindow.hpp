// The game's window and its OpenGL 3.3 core context: resizable, high-DPI aware, fullscreen on
// request (F11 toggles it), or hidden on SDL's offscreen driver, which still gives a real GL
// context (Mesa's llvmpipe) for headless screenshots and tests.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace corvane::sdl {

struct WindowOptions {
    glm::ivec2 size{450, 800};  // in window points
    bool fullscreen = false;
    bool offscreen = false;
    bool vsync = true;  // asked for; whether swaps really wait is measured (FramePacer)
    std::string title = "Corvane";
};

class SdlWindow {
public:
    // None, after logging why, when SDL, the window or the GL context cannot be had.
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    // On SDL's offscreen driver, however it was chosen: no display, no input to wait for.
    bool offscreen() const { return offscreen_; }
    // Whether what was drawn into the window is still there after a swap: the offscreen driver's
    // window is a single buffer that a swap leaves alone, made once at the size the window opened
    // with. Elsewhere a swap may hand back any buffer.
    bool keepsPixels() const { return offscreen_ && drawableSize() == openedSize_; }
    // Frames a second the display shows; 0 when unknown (offscreen).
    double refreshRate() const;

    // Size of the GL drawable in pixels, and of the window in points (they differ on high-DPI).
    glm::ivec2 drawableSize() const;
    glm::ivec2 windowSize() const;
    // Drawable pixels per window point.
    glm::vec2 pixelRatio() const;

    bool fullscreen() const;
    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!fullscreen()); }

    void present();

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    glm::ivec2 openedSize_{0};
};

}  // namespace corvane::sdl
