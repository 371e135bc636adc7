// Whether the world has anything to animate: a platform that can sleep until the next input asks
// this before waiting. Subsystems and components that change over time without input (tweens,
// reveals, particles, routines waiting on time) add a source that says so; a one-off change
// requests a single frame.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/World.hpp"

namespace corvane {

class FrameDemand : public Subsystem {
public:
    using Source = std::function<bool(const World&)>;

    explicit FrameDemand(World& world) : world_(world) {}

    void addSource(Source source) { sources_.push_back(std::move(source)); }
    // Asks for at least one more frame, e.g. after something changed outside the frame loop.
    void requestFrame() { requested_ = true; }

    // True when a frame was requested since the last one or some source is busy.
    bool needsFrames() const {
        if (requested_) return true;
        for (const Source& s : sources_)
            if (s(world_)) return true;
        return false;
    }

    void frame(World&, FramePhase phase) override {
        if (phase == FramePhase::Input) requested_ = false;
    }

private:
    World& world_;
    std::vector<Source> sources_;
    bool requested_ = false;
};

}  // namespace corvane
