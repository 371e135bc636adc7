#include "backends/sdl/app/SdlWindow.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "backends/sdl/gl/Gl.hpp"
#include "engine/log/Log.hpp"

namespace corvane::sdl {

namespace {

// Mesa's software rasteriser starts a thread per core and wakes every one for each frame; a
// phone-sized frame gains nothing from more than four, and each one more costs every frame (the
// player's own setting stands; other drivers do not read it).
void fewRasteriserThreads() {
    const int threads = std::clamp(SDL_GetCPUCount(), 1, 4);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

// glibc raises its threshold for taking a block from the system to the size of each large block
// freed: after the first decoded picture is uploaded and freed, every block up to 2 MiB (the next
// pictures, the driver's shader builds) is cut from the heap, whose holes and up to twice that
// much free space at its top stay resident. A fixed threshold keeps pictures' buffers out of the
// heap; it lies above the 64 KiB blocks the driver takes and frees every frame, which must not
// cost a system call each.
void fixedLargeBlockThreshold() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options) {
    fewRasteriserThreads();
    fixedLargeBlockThreshold();
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Touch arrives as finger events; the mouse stays a mouse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error("video cannot start: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // Also when the driver was chosen through SDL_VIDEODRIVER rather than asked for.
    w->offscreen_ = options.offscreen || std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The same 8-bit RGBA as the offscreen framebuffers, so copying the frame to the window needs no
    // conversion (and llvmpipe no extra shader variant).
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen && !options.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                  options.size.y, flags);
    if (!w->window_) {
        Log::error("window cannot open: {}", SDL_GetError());
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Log::error("OpenGL 3.3 core context cannot be created: {}", SDL_GetError());
        return nullptr;
    }
    if (epoxy_gl_version() < 33) {
        Log::error("OpenGL {} is too old; 3.3 is needed", epoxy_gl_version());
        return nullptr;
    }
    w->openedSize_ = w->drawableSize();
    bool vsync = !w->offscreen_ && options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync) SDL_GL_SetSwapInterval(0);
    // A black frame at once, before shaders, content and sound are ready: the window shows
    // something defined from its first moment.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(w->window_);
    Log::info("video: {}, {}", SDL_GetCurrentVideoDriver(), reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return w;
}

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double SdlWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

glm::ivec2 SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 SdlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::vec2 SdlWindow::pixelRatio() const {
    glm::vec2 points(windowSize());
    if (points.x <= 0 || points.y <= 0) return {1, 1};
    return glm::vec2(drawableSize()) / points;
}

bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlWindow::setFullscreen(bool on) {
    if (offscreen_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::warning("fullscreen cannot be switched: {}", SDL_GetError());
}

void SdlWindow::present() {
    // The offscreen driver's window is a pbuffer, whose swap does nothing, not even flush: without
    // this the driver would pile up frame after frame of drawing until its command store fills.
    if (offscreen_) glFlush();
    SDL_GL_SwapWindow(window_);
}

}  // namespace corvane::sdl
