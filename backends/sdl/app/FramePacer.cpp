#include "backends/sdl/app/FramePacer.hpp"

#include <algorithm>

namespace corvane::sdl {

bool FramePacer::slowed(bool ambient) const { return ambient && ambientPeriod_ > period_; }

double FramePacer::waitBefore(double now, bool ambient) const {
    if (!slowed(ambient) && (period_ <= 0 || swapsWait_)) return 0;
    return std::max(0.0, nextStart_ - now);
}

void FramePacer::frameStarted(double now, bool ambient) {
    double period = slowed(ambient) ? ambientPeriod_ : period_;
    // After a stall of more than a frame the grid starts again from now, rather than rushing.
    nextStart_ = now - nextStart_ > period ? now + period : nextStart_ + period;
}

void FramePacer::swapTook(double seconds) {
    // Smoothed over a few frames, so that one swap that happened to block (or one that found the
    // display's slot already free) does not flip the judgement.
    recentSwap_ += (std::max(seconds, 0.0) - recentSwap_) * 0.25;
    // A swap synchronised to the display blocks for a good share of a frame whenever the frame
    // was drawn faster than the display shows it.
    swapsWait_ = period_ > 0 && recentSwap_ >= period_ * 0.2;
}

}  // namespace corvane::sdl
