/*
 * Advances the held sequences once per frame and then sweeps out those that ended, so a sequence
 * added by a callback stays untouched until a later frame.
 */
#include "engine/tween/TweenRunner.hpp"

#include <algorithm>

namespace corvane {

void TweenRunner::add(SequenceRef sequence) {
    if (sequence) sequences_.push_back(std::move(sequence));
}

std::size_t TweenRunner::ambientCount() const {
    return static_cast<std::size_t>(
        std::count_if(sequences_.begin(), sequences_.end(), [](const SequenceRef& s) { return s->isAmbient(); }));
}

void TweenRunner::frame(World& world, FramePhase phase) {
    if (phase != FramePhase::AfterUpdate) return;
    const Time& time = world.time();
    // Callbacks may create sequences; those were born this frame and wait for the next.
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        // Looked up by index on each turn, because a callback that adds a sequence can reallocate
        // the vector.
        Sequence* sequence = sequences_[i].get();
        if (sequence->bornFrame_ >= time.frameCount) continue;
        sequence->advance(sequence->unscaled_ ? time.unscaledDeltaTime : time.deltaTime);
    }
    // Erased only after the loop, so indices stay valid while sequences advance.
    std::erase_if(sequences_, [](const SequenceRef& s) { return s->ended(); });
}

}  // namespace corvane
