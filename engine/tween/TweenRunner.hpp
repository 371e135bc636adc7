// The world's tween service: holds every live sequence and advances each once per frame, after
// component updates and routines, by the frame's scaled dt (unscaled dt for unscaled sequences).
// Sequence::create registers new sequences here; ended ones are let go at the end of each update.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/tween/Sequence.hpp"

namespace corvane {

class TweenRunner final : public Subsystem {
public:
    explicit TweenRunner(World&) {}

    void add(SequenceRef sequence);
    // Sequences held here: those running, paused, or ended since the last frame.
    std::size_t sequenceCount() const { return sequences_.size(); }
    // Of those, the ones that only keep the screen alive.
    std::size_t ambientCount() const;

    void frame(World& world, FramePhase phase) override;

private:
    std::vector<SequenceRef> sequences_;
};

}  // namespace corvane
