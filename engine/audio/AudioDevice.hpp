// What an audio backend provides: clips decoded from the content's audio resources, and voices
// (channels) that play one clip at a time. The SDL backend mixes for real; the headless one keeps
// time on the world's clock, so "is playing" ends when a one-shot clip's length has passed.
//
// A world reaches its device through AudioSystem (attach it before the first audio source wakes).
// The device must outlive every channel it opened.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.hpp"

namespace corvane {

// One voice. The loop flag and the volume are given when a clip starts; the volume can change while
// it plays (the music fade-out does).
class AudioChannel {
public:
    virtual ~AudioChannel() = default;

    // Starts `clip` from its beginning, replacing whatever this voice played.
    virtual void start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) = 0;
    virtual void stop() = 0;
    // 0..1, at once.
    virtual void setVolume(float volume) = 0;
    // Sounding now: false once stopped or once a one-shot clip has played to its end.
    virtual bool isPlaying() const = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // The audio resource at `path` ("Audio/SE/heal3"); none, after logging why, when it is missing
    // or cannot be decoded.
    virtual std::shared_ptr<const AudioClip> loadClip(std::string_view path) = 0;
    virtual std::unique_ptr<AudioChannel> openChannel() = 0;
    // Called once per frame with the frame's unscaled duration. Real devices play on their own
    // clock and ignore it; a simulated one moves its playback on by it.
    virtual void advance(double seconds) {}
};

}  // namespace corvane
