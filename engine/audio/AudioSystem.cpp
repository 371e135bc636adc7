/*
 * Hands out the attached device and moves its clock on once per frame, in the input phase.
 */
#include "engine/audio/AudioSystem.hpp"

#include "engine/log/Log.hpp"

namespace corvane {

AudioDevice* AudioSystem::device() {
    // attach() does not reset the flag, so detaching later brings no second warning.
    if (!device_ && !warned_) {
        warned_ = true;
        Log::warning("audio: no device attached to the world; sound stays silent");
    }
    return device_;
}

void AudioSystem::frame(World& world, FramePhase phase) {
    if (phase == FramePhase::Input && device_) device_->advance(world.time().unscaledDeltaTime);
}

}  // namespace corvane
