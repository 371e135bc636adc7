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

    // How long to wait at `now` before starting a frame.
    double waitBefore(double now) const;
    // Frames keep to a grid of the cap's period, so waking a little early or late does not add up.
    void frameStarted(double now);
    // After each present: how long the swap blocked.
    void swapTook(double seconds);

    // Whether the recent swaps waited for the display.
    bool swapsWait() const { return swapsWait_; }

private:
    double period_ = 0;
    double nextStart_ = -1e9;
    double recentSwap_ = 0;  // smoothed swap duration
    bool swapsWait_ = false;
};

}  // namespace corvane::sdl
