// The real audio device over SDL2_mixer: clips are decoded into memory (WAV, Ogg Vorbis and what
// else the mixer reads), and each channel the game opens owns one mixer channel of its own.
// Looping clips repeat without a gap; volume changes apply while a clip plays. The output mixes
// only while something plays: once every channel is quiet it is paused until a clip starts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.hpp"

namespace corvane {
class Resources;
}

namespace corvane::sdl {

struct MixerOptions {
    // SDL's audio driver ("pulseaudio", "alsa", "dummy" ...); empty lets SDL choose.
    std::string driver;
    int frequency = 44100;
    int chunkSamples = 1024;  // output buffer; smaller starts sounds sooner
};

class MixerAudioDevice final : public AudioDevice {
public:
    // Opens the audio output; none, after logging why, when there is none to be had (the caller
    // then falls back to a silent device). Clips are read through `resources`, which must outlive
    // the device.
    static std::unique_ptr<MixerAudioDevice> open(const Resources& resources, const MixerOptions& options = {});
    // Silences and closes the output. Open channels and clips still held go quiet and free nothing
    // of the mixer's afterwards.
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    std::shared_ptr<const AudioClip> loadClip(std::string_view path) override;
    std::unique_ptr<AudioChannel> openChannel() override;
    // Pauses the output when nothing plays.
    void advance(double seconds) override;

    // Whether the output is mixing now.
    bool mixing() const;

    // Output format, for converting clip sizes into seconds.
    int frequency() const { return frequency_; }
    int outputChannels() const { return outputChannels_; }

private:
    class Channel;
    class Clip;
    // Whether the output is still open; clips and channels check it before touching the mixer.
    struct Liveness {
        bool open = true;
    };

    explicit MixerAudioDevice(const Resources& resources) : resources_(resources) {}
    int takeChannelId();
    void releaseChannelId(int id);
    void setMixing(bool on);

    const Resources& resources_;
    std::shared_ptr<Liveness> liveness_ = std::make_shared<Liveness>();
    std::vector<bool> channelInUse_;  // by mixer channel id
    int frequency_ = 0;
    int outputChannels_ = 0;
    int bytesPerSample_ = 0;
    std::uint32_t output_ = 0;  // the SDL audio device the mixer opened
};

}  // namespace corvane::sdl
