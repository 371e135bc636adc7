/*
 * Plays one clip at a time on a voice opened from the world's audio device. awake() opens the
 * voice before loading the authored clip, and onEnable() then starts it if asked to. Without a
 * device the voice stays null and playback calls do nothing, though loop and volume are still
 * remembered.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(AudioSource);

void AudioSource::reflect(Reflector& r) {
    r.field("clip", clipPath);
    r.field("playOnAwake", playOnAwake);
    r.field("loop", loop_);
    r.field("volume", volume_);
}

void AudioSource::awake() {
    // reflect() exposes the field itself, so an authored volume has not been through the clamp in
    // setVolume().
    volume_ = std::clamp(volume_, 0.0f, 1.0f);
    if (AudioDevice* device = world().subsystem<AudioSystem>().device()) channel_ = device->openChannel();
    if (!clipPath.empty()) load(clipPath);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip_) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() {
    stop();
    channel_.reset();
}

bool AudioSource::load(std::string_view path) {
    std::shared_ptr<const AudioClip> loaded;
    if (AudioDevice* device = world().subsystem<AudioSystem>().device()) loaded = device->loadClip(path);
    const bool ok = loaded != nullptr;
    // Runs on failure as well, so a failed load silences the source and empties its clip.
    setClip(std::move(loaded));
    return ok;
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    // Stops first, so the voice does not go on playing a clip that clip() no longer reports.
    stop();
    clip_ = std::move(clip);
}

std::string AudioSource::clipName() const { return clip_ ? clip_->name() : std::string(); }

void AudioSource::play() {
    if (channel_ && clip_) channel_->start(clip_, loop_, volume_);
}

void AudioSource::stop() {
    if (channel_) channel_->stop();
}

bool AudioSource::isPlaying() const { return channel_ && channel_->isPlaying(); }

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (channel_) channel_->setVolume(volume_);
}

}  // namespace corvane
