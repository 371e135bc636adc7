/*
 * Drives a world from an SDL window: takes events, steps the world, draws and presents. `runFrame`
 * treats each turn as animating, ambient or idle; the first two are timed by the pacer, while an
 * idle turn waits for an event and may leave the picture undrawn. `stepFrame` goes the same way
 * with the caller's time step and no waiting. A world takes part only between `attach` and
 * `detach`, and must outlive that span.
 */
#include "backends/sdl/app/SdlApp.hpp"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/core/FrameDemand.hpp"
#include "engine/core/World.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/Clipboard.hpp"
#include "engine/platform/ScreenCapture.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/tween/TweenRunner.hpp"

namespace corvane::sdl {
namespace {

double secondsSince(std::uint64_t counter) {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double nowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Rounds up to whole milliseconds so as not to wake early: 0.0162 s sleeps 17 ms.
void sleepSeconds(double seconds) {
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(std::ceil(seconds * 1000)));
}

// What animates without input, as far as the engine's own services go (reveals and particles
// say so themselves).
bool engineAnimates(const World& world) {
    if (world.hasRunningRoutines()) return true;
    // Ambient sequences alone do not count: 3 sequences of which 3 are ambient give false, 4 of
    // which 3 are ambient give true.
    if (const auto* tweens = world.findSubsystem<TweenRunner>();
        tweens && tweens->sequenceCount() > tweens->ambientCount())
        return true;
    if (const auto* events = world.findSubsystem<EventSystem>(); events && events->isPointerDown()) return true;
    return false;
}

bool engineKeepsAlive(const World& world) {
    const auto* tweens = world.findSubsystem<TweenRunner>();
    return tweens && tweens->ambientCount() > 0;
}

}  // namespace

std::unique_ptr<SdlApp> SdlApp::open(const SdlAppOptions& options, const Resources& resources) {
    std::unique_ptr<SdlApp> app(new SdlApp());
    app->options_ = options;
    app->window_ = SdlWindow::open(options.window);
    if (!app->window_) return nullptr;
    SdlWindow* window = app->window_.get();
    // The raw window pointer stays good because `app` owns the window on the heap; the renderer
    // must not ask for its size once the window is gone.
    app->renderer_ = std::make_unique<GlRenderer>(resources, [window] { return window->drawableSize(); });
    if (!app->renderer_->valid()) return nullptr;
    // Never more frames than the display shows.
    double refresh = app->window_->refreshRate();
    // A refresh rate of 0 or less falls back to the configured maximum.
    app->pacer_.setCap(refresh > 0 ? refresh : options.maxFramesPerSecond);
    app->pacer_.setAmbientCap(options.ambientFramesPerSecond);
    // Starting both clocks here keeps the first frame from measuring time since counter zero.
    app->lastFrame_ = app->lastPresented_ = SDL_GetPerformanceCounter();
    return app;
}

SdlApp::~SdlApp() { detach(); }

void SdlApp::attach(World& world) {
    // Makes the previous world let go of the renderer before another gets it.
    detach();
    world_ = &world;
    world.subsystem<RenderSystem>().attach(renderer_.get());
    renderer_->forgetFrame();
    renderer_->provideFontMetrics(world);
    // Both sources are free functions with no hold on this object, so they can stay with the world
    // after `detach`, which does not remove them.
    world.subsystem<FrameDemand>().addSource(engineAnimates);
    world.subsystem<FrameDemand>().addAmbientSource(engineKeepsAlive);
}

// Also run by the destructor, so the world is not left with a pointer to a destroyed renderer.
// Does nothing without a world.
void SdlApp::detach() {
    if (!world_) return;
    world_->subsystem<RenderSystem>().attach(nullptr);
    world_ = nullptr;
}

void SdlApp::provideScreenCapture(ScreenCapture& capture) {
    // The writer captures `this`, so `capture` must not use it after the app is destroyed.
    capture.setWriter([this](const std::filesystem::path& file) { return renderer_->capture(file); });
}

void SdlApp::provideClipboard(Clipboard& clipboard) {
    clipboard.setWriter([](const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) == 0) return true;
        Log::warning("clipboard: {}", SDL_GetError());
        return false;
    });
}

bool SdlApp::worldNeedsFrames() const { return world_ && world_->subsystem<FrameDemand>().needsFrames(); }

bool SdlApp::worldNeedsAmbientFrames() const { return world_ && world_->subsystem<FrameDemand>().needsAmbientFrames(); }

// Only the first event is waited for; the rest of the queue is then drained without waiting. The
// result counts every event taken, even one that has no effect.
int SdlApp::pumpEvents(double waitSeconds) {
    SDL_Event event;
    int handled = 0;
    // Truncates, so a wait under one millisecond becomes a plain poll.
    int waitMs = static_cast<int>(waitSeconds * 1000);
    // SDL's offscreen driver cannot wait for events (SDL would poll every millisecond), and nothing
    // but a quit can arrive there anyway: sleep instead.
    if (waitMs > 0 && window_->offscreen()) {
        SDL_Delay(static_cast<Uint32>(waitMs));
        waitMs = 0;
    }
    bool have = waitMs > 0 ? SDL_WaitEventTimeout(&event, waitMs) != 0 : SDL_PollEvent(&event) != 0;
    while (have) {
        // Without a world there is nothing to receive input, and only a quit is heeded.
        if (world_) {
            switch (input_.handle(event, *world_, window_->pixelRatio(), glm::vec2(window_->drawableSize()))) {
                case SdlInput::AppAction::Quit: quit_ = true; break;
                case SdlInput::AppAction::ToggleFullscreen: window_->toggleFullscreen(); break;
                case SdlInput::AppAction::None: break;
            }
        } else if (event.type == SDL_QUIT) {
            quit_ = true;
        }
        ++handled;
        have = SDL_PollEvent(&event) != 0;
    }
    return handled;
}

void SdlApp::frame(double dt, bool draw) {
    if (!world_) return;
    renderer_->setDrawing(draw);
    renderer_->setWindowKeepsPixels(window_->keepsPixels());
    world_->step(dt);
    // Switched back on after the step, so a skipped drawing lasts for this one step.
    renderer_->setDrawing(true);
    if (draw) {
        // Counts pictures really drawn; `framesPresented_` also includes kept ones shown again by
        // an idle turn.
        ++framesDrawn_;
        present();
    }
}

void SdlApp::present() {
    std::uint64_t before = SDL_GetPerformanceCounter();
    window_->present();
    // Only the swap is timed, since the pacer judges from its length whether presenting waits for
    // the display.
    pacer_.swapTook(secondsSince(before));
    lastPresented_ = SDL_GetPerformanceCounter();
    ++framesPresented_;
}

bool SdlApp::runFrame() {
    // A held pointer asks for full-rate frames even when the world does not, and animating
    // outranks ambient.
    bool animating = worldNeedsFrames() || input_.pointerHeld();
    bool ambient = !animating && worldNeedsAmbientFrames();
    bool idle = !animating && !ambient;
    int events = 0;
    if (idle) {
        events = pumpEvents(options_.idleWaitSeconds);
    } else {
        // Sleeping before the poll lets input that arrives during the sleep count in this frame.
        sleepSeconds(pacer_.waitBefore(nowSeconds(), ambient));
        events = pumpEvents(0);
    }
    if (quit_) return false;
    // Time beyond the limit is dropped and not caught up: with a limit of 0.1, a stall of 3 s
    // steps the world by 0.1.
    double dt = std::clamp(secondsSince(lastFrame_), 0.0, options_.maxStepSeconds);
    lastFrame_ = SDL_GetPerformanceCounter();
    pacer_.frameStarted(nowSeconds(), ambient);
    // Woken by the timeout with nothing new: the world still steps (work posted from other threads
    // runs), but the unchanged picture is not drawn again; now and then the kept one is shown.
    bool draw = !idle || events > 0;
    frame(dt, draw);
    // Measured from the last present of either kind, so ordinary drawing also puts off this
    // repeat.
    if (!draw && world_ && secondsSince(lastPresented_) >= options_.idleRedrawSeconds) {
        renderer_->blitToWindow();
        present();
    }
    return !quit_;
}

bool SdlApp::stepFrame(double dt) {
    pumpEvents(0);
    if (quit_) return false;
    // Kept current although `dt` is given, so a later `runFrame` does not take the time spent here
    // as one long step. Unlike there, `dt` is not clamped.
    lastFrame_ = SDL_GetPerformanceCounter();
    pacer_.frameStarted(nowSeconds());
    frame(dt, true);
    return !quit_;
}

void SdlApp::run() {
    while (runFrame()) {
    }
}

}  // namespace corvane::sdl
