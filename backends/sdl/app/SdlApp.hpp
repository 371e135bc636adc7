// The real platform around one world: the window (or the offscreen driver), the GL renderer, input
// and the frame loop. The executable opens it, attaches its world, then calls `runFrame` until it
// returns false (or `run`). A frame: wait for input while the world has nothing to animate (or,
// while it animates, for the cap where the display does not pace the swaps, and for a lower cap
// while only endless loops that keep the screen alive animate), hand the events to
// the world, step it by the time that passed (it renders in its render phase), show the frame.
// When what would be drawn is unchanged the drawing is skipped, and now and then the kept frame
// is shown again.
#pragma once

#include <filesystem>
#include <memory>

#include "backends/sdl/app/FramePacer.hpp"
#include "backends/sdl/app/SdlInput.hpp"
#include "backends/sdl/app/SdlWindow.hpp"
#include "backends/sdl/render/GlRenderer.hpp"

namespace corvane {
class Resources;
class Clipboard;
class ScreenCapture;
class World;
}  // namespace corvane

namespace corvane::sdl {

struct SdlAppOptions {
    WindowOptions window;
    // Longest sleep while nothing animates; the world still steps that often, and its kept frame
    // is shown again every idleRedrawSeconds (input and animation redraw at once).
    double idleWaitSeconds = 0.5;
    double idleRedrawSeconds = 5;
    // Frames per second where presenting does not wait for the display and the display's rate is
    // unknown; 0 for no limit.
    double maxFramesPerSecond = 60;
    // Frames per second while only endless loops that keep the screen alive animate (a pulse, a
    // cursor's beat): they change little from frame to frame.
    double ambientFramesPerSecond = 30;
    // Longest step given to the world at once (after a stall or a long wait).
    double maxStepSeconds = 0.1;
};

class SdlApp {
public:
    // None, after logging why, when the window, the GL context or the shaders cannot be had.
    static std::unique_ptr<SdlApp> open(const SdlAppOptions& options, const Resources& resources);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Draws `world` from now on: the renderer and the screen size, its texts' font metrics, and
    // what tells whether it animates. One world at a time; `detach` (or destroying the app) ends it.
    void attach(World& world);
    void detach();

    // One frame on the wall clock (waiting first if nothing animates). False once quit was asked.
    bool runFrame();
    // One frame of exactly `dt` seconds, without waiting (scripted runs, tests, benchmarks).
    bool stepFrame(double dt);
    // Frames until quit.
    void run();

    // Writes the last drawn frame as a PNG; false after logging why.
    bool capture(const std::filesystem::path& pngFile) { return renderer_->capture(pngFile); }
    // Makes `capture` the writer of the platform's screen capture.
    void provideScreenCapture(ScreenCapture& capture);
    // The share text and other copies go to SDL's clipboard.
    void provideClipboard(Clipboard& clipboard);

    // The idle sleep and how often the kept frame is shown again (SdlAppOptions).
    void setIdleTiming(double waitSeconds, double reshowSeconds) {
        options_.idleWaitSeconds = waitSeconds;
        options_.idleRedrawSeconds = reshowSeconds;
    }

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Whether the attached world has anything to animate now, at the full rate; at the ambient one.
    bool worldNeedsFrames() const;
    bool worldNeedsAmbientFrames() const;

    SdlWindow& window() { return *window_; }
    GlRenderer& renderer() { return *renderer_; }
    const FramePacer& pacer() const { return pacer_; }

    // Frames drawn, and frames shown (drawn ones and kept ones shown again), since opening.
    long framesDrawn() const { return framesDrawn_; }
    long framesPresented() const { return framesPresented_; }

private:
    SdlApp() = default;
    // Handles pending events, waiting up to `waitSeconds` for the first one; how many there were.
    int pumpEvents(double waitSeconds);
    void frame(double dt, bool draw);
    void present();

    SdlAppOptions options_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<GlRenderer> renderer_;
    SdlInput input_;
    World* world_ = nullptr;
    bool quit_ = false;
    FramePacer pacer_{0};
    std::uint64_t lastFrame_ = 0;      // performance counter at the previous frame's start
    std::uint64_t lastPresented_ = 0;  // and when a frame was last shown
    long framesDrawn_ = 0;
    long framesPresented_ = 0;
};

}  // namespace corvane::sdl
