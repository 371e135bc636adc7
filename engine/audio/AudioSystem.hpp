// Connects a world to its audio device: audio sources open their voices on it, and every frame it
// hands the device the frame's unscaled duration (sound is not slowed by the time scale). Without a
// device, sources stay silent and say so once in the log.
#pragma once

#include "engine/audio/AudioDevice.hpp"
#include "engine/core/World.hpp"

namespace corvane {

class AudioSystem : public Subsystem {
public:
    explicit AudioSystem(World&) {}

    // The caller keeps `device` alive while attached and while any source opened on it lives.
    void attach(AudioDevice* device) { device_ = device; }
    // The attached device; none (logged once per world) when nothing is attached.
    AudioDevice* device();

    void frame(World& world, FramePhase phase) override;

private:
    AudioDevice* device_ = nullptr;
    bool warned_ = false;
};

}  // namespace corvane
