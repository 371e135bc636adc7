// The real audio device over SDL2_mixer (WAV, Ogg Vorbis and what else the mixer reads). Clips stay
// encoded in memory. Short ones (effects) are decoded whole when they start, so that they start at
// once and overlap freely, and the decoded samples are freed once no channel plays them; long ones
// (music) are decoded as they play, through the mixer's one music stream. Each channel the game opens
// owns one mixer channel of its own; a long clip started while another holds the stream is decoded
// whole on that channel instead, so it sounds all the same. Looping clips repeat without a gap;
// volume changes apply while a clip plays. The output mixes only while something plays: once every
// channel is quiet it is paused until a clip starts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.hpp"

struct _Mix_Music;

namespace corvane {
class Resources;
}

namespace corvane::sdl {

struct MixerOptions {
    // SDL's audio driver ("pulseaudio", "alsa", "dummy" ...); empty lets SDL choose.
    std::string driver;
    // The game's clips are recorded at 22,050 Hz at most: mixing at that rate loses nothing of them
    // and costs half the work (and half the memory of each decoded effect) of 44,100 Hz.
    int frequency = 22050;
    int chunkSamples = 1024;  // output buffer; smaller starts sounds sooner
    // Clips at least this long are streamed. Decoded whole at the output's rate and channels, a
    // minute of music holds 10 MB.
    double streamFromSeconds = 5;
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
    // Frees the decoded clips that have played out, and pauses the output when nothing plays.
    void advance(double seconds) override;

    // Whether the output is mixing now.
    bool mixing() const;
    // Whether `clip` is long enough to be decoded as it plays.
    static bool streamed(const AudioClip& clip);
    // Whether `clip` is decoded whole now (some channel plays it so).
    static bool decodedNow(const AudioClip& clip);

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

    MixerAudioDevice(const Resources& resources, double streamFromSeconds)
        : resources_(resources), streamFromSeconds_(streamFromSeconds) {}
    void releaseChannelId(int id);
    void setMixing(bool on);
    // Plays `clip` on the music stream for `owner`; false when another channel holds the stream or
    // the clip does not open as one.
    bool startStream(const Channel& owner, const Clip& clip, bool loop, float volume);
    // Silences and frees the stream if `owner` holds it.
    void stopStream(const Channel& owner);
    bool streamedBy(const Channel& owner) const { return streamOwner_ == &owner; }

    const Resources& resources_;
    double streamFromSeconds_;
    std::shared_ptr<Liveness> liveness_ = std::make_shared<Liveness>();
    std::vector<Channel*> channels_;  // by mixer channel id; none where the id is free
    _Mix_Music* stream_ = nullptr;    // decoding the streamed clip its owner plays
    const Channel* streamOwner_ = nullptr;
    int frequency_ = 0;
    int outputChannels_ = 0;
    int bytesPerSample_ = 0;
    std::uint32_t output_ = 0;  // the SDL audio device the mixer opened
};

}  // namespace corvane::sdl
