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

}  // namespace

class MixerAudioDevice::Clip final : public AudioClip {
public:
    Clip(std::string name, double length, Mix_Chunk* chunk) : AudioClip(std::move(name), length), chunk_(chunk) {}
    // Freeing a chunk halts the channels that play it; once the mixer is closed it only frees the
    // samples, which the clip still owns.
    ~Clip() override { Mix_FreeChunk(chunk_); }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

class MixerAudioDevice::Channel final : public AudioChannel {
public:
    Channel(MixerAudioDevice& device, int id) : device_(device), id_(id), liveness_(device.liveness_) {}
    ~Channel() override {
        if (!liveness_->open) return;
        Mix_HaltChannel(id_);
        device_.releaseChannelId(id_);
    }

    void start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override {
        const auto* mixerClip = dynamic_cast<const Clip*>(clip.get());
        if (!liveness_->open || !mixerClip) return;
        clip_ = clip;  // kept while the mixer may read it
        device_.setMixing(true);
        Mix_Volume(id_, mixerVolume(volume));
        if (Mix_PlayChannel(id_, mixerClip->chunk(), loop ? -1 : 0) < 0)
            Log::error("audio: cannot play {}: {}", clip->name(), Mix_GetError());
    }
    void stop() override {
        if (liveness_->open) Mix_HaltChannel(id_);
    }
    void setVolume(float volume) override {
        if (liveness_->open) Mix_Volume(id_, mixerVolume(volume));
    }
    bool isPlaying() const override { return liveness_->open && Mix_Playing(id_) != 0; }

private:
    MixerAudioDevice& device_;
    int id_;
    std::shared_ptr<Liveness> liveness_;
    std::shared_ptr<const AudioClip> clip_;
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
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice(resources));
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
    liveness_->open = false;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioClip> MixerAudioDevice::loadClip(std::string_view path) {
    const std::optional<std::filesystem::path> file = resources_.resolve(path, ResourceKind::Audio);
    if (!file) return nullptr;  // the resource layer has logged it
    const std::optional<std::vector<std::uint8_t>> bytes = resources_.loadBytes(path, ResourceKind::Audio);
    if (!bytes) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::error("audio: {}: cannot decode: {}; not loaded", file->string(), Mix_GetError());
        return nullptr;
    }
    const double bytesPerSecond = double(frequency_) * outputChannels_ * bytesPerSample_;
    const double length = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
    return std::make_shared<Clip>(AudioClip::nameFromPath(path), length, chunk);
}

void MixerAudioDevice::advance(double) {
    if (mixing() && Mix_Playing(-1) == 0) setMixing(false);
}

bool MixerAudioDevice::mixing() const { return output_ && SDL_GetAudioDeviceStatus(output_) == SDL_AUDIO_PLAYING; }

void MixerAudioDevice::setMixing(bool on) {
    if (output_ && liveness_->open) SDL_PauseAudioDevice(output_, on ? 0 : 1);
}

std::unique_ptr<AudioChannel> MixerAudioDevice::openChannel() {
    return std::make_unique<Channel>(*this, takeChannelId());
}

int MixerAudioDevice::takeChannelId() {
    const auto free = std::find(channelInUse_.begin(), channelInUse_.end(), false);
    if (free != channelInUse_.end()) {
        *free = true;
        return static_cast<int>(free - channelInUse_.begin());
    }
    channelInUse_.push_back(true);
    Mix_AllocateChannels(static_cast<int>(channelInUse_.size()));
    return static_cast<int>(channelInUse_.size()) - 1;
}

void MixerAudioDevice::releaseChannelId(int id) {
    if (id >= 0 && id < static_cast<int>(channelInUse_.size())) channelInUse_[id] = false;
}

}  // namespace corvane::sdl
