#include "backends/sdl/audio/MixerAudioDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.hpp"
#include "engine/resources/Resources.hpp"

namespace corvane::sdl {
namespace {

int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

SDL_RWops* readFrom(const std::vector<std::uint8_t>& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// The mixer reads the stream's bytes while it plays: they must outlive it.
Mix_Music* openStream(const std::vector<std::uint8_t>& bytes) {
    SDL_RWops* rw = readFrom(bytes);
    return rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
}

Mix_Chunk* decodeWhole(const std::vector<std::uint8_t>& bytes) {
    SDL_RWops* rw = readFrom(bytes);
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    // The mixer keeps the room its rate conversion worked in, several times the samples.
    if (chunk && chunk->allocated)
        if (auto* fitted = static_cast<Uint8*>(SDL_realloc(chunk->abuf, chunk->alen))) chunk->abuf = fitted;
    return chunk;
}

}  // namespace

class MixerAudioDevice::Clip final : public AudioClip {
public:
    Clip(std::string name, double length, std::vector<std::uint8_t> encoded, bool streamed)
        : AudioClip(std::move(name), length), encoded_(std::move(encoded)), streamed_(streamed) {}
    const std::vector<std::uint8_t>& encoded() const { return encoded_; }
    bool streamed() const { return streamed_; }
    bool decodedNow() const { return !decoded_.expired(); }
    // The clip decoded whole, shared by the channels that play it and freed once none does; none,
    // after logging, when it does not decode.
    std::shared_ptr<Mix_Chunk> decoded() const {
        std::shared_ptr<Mix_Chunk> chunk = decoded_.lock();
        if (chunk) return chunk;
        Mix_Chunk* whole = decodeWhole(encoded_);
        if (!whole) {
            Log::error("audio: cannot decode {}: {}", name(), Mix_GetError());
            return nullptr;
        }
        // Freeing a chunk halts the channels that play it; once the mixer is closed it only frees
        // the samples.
        chunk = std::shared_ptr<Mix_Chunk>(whole, Mix_FreeChunk);
        decoded_ = chunk;
        return chunk;
    }

private:
    std::vector<std::uint8_t> encoded_;
    bool streamed_;
    mutable std::weak_ptr<Mix_Chunk> decoded_;
};

class MixerAudioDevice::Channel final : public AudioChannel {
public:
    Channel(MixerAudioDevice& device, int id) : device_(device), id_(id), liveness_(device.liveness_) {}
    ~Channel() override {
        if (!liveness_->open) return;
        release();
        device_.releaseChannelId(id_);
    }

    void start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override {
        const auto* mixerClip = dynamic_cast<const Clip*>(clip.get());
        if (!liveness_->open || !mixerClip) return;
        release();
        clip_ = clip;  // kept while the mixer may read it
        device_.setMixing(true);
        if (mixerClip->streamed() && device_.startStream(*this, *mixerClip, loop, volume)) return;
        chunk_ = mixerClip->decoded();
        if (!chunk_) return;
        Mix_Volume(id_, mixerVolume(volume));
        if (Mix_PlayChannel(id_, chunk_.get(), loop ? -1 : 0) < 0)
            Log::error("audio: cannot play {}: {}", clip->name(), Mix_GetError());
    }
    void stop() override {
        if (liveness_->open) release();
    }
    void setVolume(float volume) override {
        if (!liveness_->open) return;
        if (device_.streamedBy(*this))
            Mix_VolumeMusic(mixerVolume(volume));
        else
            Mix_Volume(id_, mixerVolume(volume));
    }
    bool isPlaying() const override {
        if (!liveness_->open) return false;
        return device_.streamedBy(*this) ? Mix_PlayingMusic() != 0 : Mix_Playing(id_) != 0;
    }

    // Lets go of the decoded clip once it has played out, so that what is decoded follows what sounds.
    void dropIfDone() {
        if (chunk_ && Mix_Playing(id_) == 0) chunk_.reset();
    }

private:
    void release() {
        device_.stopStream(*this);
        Mix_HaltChannel(id_);
        chunk_.reset();
    }

    MixerAudioDevice& device_;
    int id_;
    std::shared_ptr<Liveness> liveness_;
    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<Mix_Chunk> chunk_;  // what the mixer channel plays
};

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open(const Resources& resources, const MixerOptions& options) {
    if (!options.driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, options.driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::error("audio: no audio output: {}", SDL_GetError());
        return nullptr;
    }
    // Ogg Vorbis decoding is loaded on demand; without it only WAV clips play.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::warning("audio: no Ogg Vorbis decoder: {}", Mix_GetError());
    if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, 2, options.chunkSamples) != 0) {
        Log::error("audio: cannot open the audio output: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice(resources, options.streamFromSeconds));
    Uint16 format = 0;
    Mix_QuerySpec(&device->frequency_, &format, &device->outputChannels_);
    device->bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    // Channels are handed out one by one; none is left to the mixer's own choice.
    Mix_AllocateChannels(0);
    // The mixer does not say which SDL device it opened; it is the only one this process plays on.
    for (SDL_AudioDeviceID id = 1; id < 16 && !device->output_; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) device->output_ = id;
    device->setMixing(false);
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    if (stream_) Mix_FreeMusic(stream_);
    liveness_->open = false;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioClip> MixerAudioDevice::loadClip(std::string_view path) {
    const std::optional<std::filesystem::path> file = resources_.resolve(path, ResourceKind::Audio);
    if (!file) return nullptr;  // the resource layer has logged it
    std::optional<std::vector<std::uint8_t>> bytes = resources_.loadBytes(path, ResourceKind::Audio);
    if (!bytes) return nullptr;
    // Opening a stream reads no more than the header, and tells the length.
    double length = 0;
    if (Mix_Music* probe = openStream(*bytes)) {
        length = Mix_MusicDuration(probe);
        Mix_FreeMusic(probe);
    }
    if (length <= 0) {
        // The stream cannot tell: decoded whole once, to know that it decodes and how long it is.
        Mix_Chunk* chunk = decodeWhole(*bytes);
        if (!chunk) {
            Log::error("audio: {}: cannot decode: {}; not loaded", file->string(), Mix_GetError());
            return nullptr;
        }
        const double bytesPerSecond = double(frequency_) * outputChannels_ * bytesPerSample_;
        length = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
        Mix_FreeChunk(chunk);
    }
    return std::make_shared<Clip>(AudioClip::nameFromPath(path), length, std::move(*bytes),
                                  length >= streamFromSeconds_);
}

bool MixerAudioDevice::streamed(const AudioClip& clip) {
    const auto* mixerClip = dynamic_cast<const Clip*>(&clip);
    return mixerClip && mixerClip->streamed();
}

bool MixerAudioDevice::decodedNow(const AudioClip& clip) {
    const auto* mixerClip = dynamic_cast<const Clip*>(&clip);
    return mixerClip && mixerClip->decodedNow();
}

bool MixerAudioDevice::startStream(const Channel& owner, const Clip& clip, bool loop, float volume) {
    if (streamOwner_ && streamOwner_ != &owner) return false;
    stopStream(owner);
    stream_ = openStream(clip.encoded());
    if (!stream_) return false;
    streamOwner_ = &owner;
    Mix_VolumeMusic(mixerVolume(volume));
    if (Mix_PlayMusic(stream_, loop ? -1 : 1) < 0) Log::error("audio: cannot play {}: {}", clip.name(), Mix_GetError());
    return true;
}

void MixerAudioDevice::stopStream(const Channel& owner) {
    if (streamOwner_ != &owner) return;
    Mix_FreeMusic(stream_);  // halts it first
    stream_ = nullptr;
    streamOwner_ = nullptr;
}

void MixerAudioDevice::advance(double) {
    for (Channel* channel : channels_)
        if (channel) channel->dropIfDone();
    if (mixing() && Mix_Playing(-1) == 0 && Mix_PlayingMusic() == 0) setMixing(false);
}

bool MixerAudioDevice::mixing() const { return output_ && SDL_GetAudioDeviceStatus(output_) == SDL_AUDIO_PLAYING; }

void MixerAudioDevice::setMixing(bool on) {
    if (output_ && liveness_->open) SDL_PauseAudioDevice(output_, on ? 0 : 1);
}

std::unique_ptr<AudioChannel> MixerAudioDevice::openChannel() {
    auto free = std::find(channels_.begin(), channels_.end(), nullptr);
    if (free == channels_.end()) {
        channels_.push_back(nullptr);
        Mix_AllocateChannels(static_cast<int>(channels_.size()));
        free = channels_.end() - 1;
    }
    auto channel = std::make_unique<Channel>(*this, static_cast<int>(free - channels_.begin()));
    *free = channel.get();
    return channel;
}

void MixerAudioDevice::releaseChannelId(int id) {
    if (id >= 0 && id < static_cast<int>(channels_.size())) channels_[id] = nullptr;
}

}  // namespace corvane::sdl
