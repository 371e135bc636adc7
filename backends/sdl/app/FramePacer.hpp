// Keeps the frame loop to a cap where presenting does not wait for the display. Whether it waits
// is judged by how long the swaps actually take, not by what the driver said when asked for a
// swap interval: a swap that returns at once (an offscreen or headless driver, a compositor that
// ignores the interval) leaves the pacing to the loop. Times are seconds on any steady clock.
#pragma once

namespace corvane::sdl {

class FramePacer {
public:
    // `framesPerSecond` 0: no cap.
    explicit FramePacer(double framesPerSecond) { setCap(framesPerSecond); }

    void setCap(double framesPerSecond) { period_ = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0; }
    double period() const { return period_; }
    // The lower cap of ambient frames (only endless loops that keep the screen alive animate);
    // 0: the same as the cap.
    void setAmbientCap(double framesPerSecond) { ambientPeriod_ = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0; }

    // How long to wait at `now` before starting a frame. Ambient frames keep to the ambient cap
    // also where swaps wait for the display, which shows every frame it is given.
    double waitBefore(double now, bool ambient = false) const;
    // Frames keep to a grid of the cap's period, so waking a little early or late does not add up.
    void frameStarted(double now, bool ambient = false);
    // After each present: how long the swap blocked.
    void swapTook(double seconds);

    // Whether the recent swaps waited for the display.
    bool swapsWait() const { return swapsWait_; }

private:
    bool slowed(bool ambient) const;

    double period_ = 0;
    double ambientPeriod_ = 0;
    double nextStart_ = -1e9;
    double recentSwap_ = 0;  // smoothed swap duration
    bool swapsWait_ = false;
};

}  // namespace corvane::sdl
