// A sound channel on a scene object: holds one clip and plays it once or looping at a volume.
// The voice comes from the world's audio device (AudioSystem). A scene can author one with a clip
// that starts whenever the source is enabled; disabling or destroying the source silences it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioDevice.hpp"
#include "engine/core/ComponentRegistry.hpp"

namespace corvane {

class AudioSource : public Component {
    CORVANE_COMPONENT(AudioSource)
public:
    // Authored: the clip's resource path, loaded when the source wakes; and whether it starts on enable.
    std::string clipPath;
    bool playOnAwake = true;

    void reflect(Reflector& r) override;

    // Loads the audio resource at `path` as the clip; false (clip emptied, the device logged why)
    // when it cannot be loaded.
    bool load(std::string_view path);
    // The clip to play from now on; what is playing stops.
    void setClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // The clip's name, "" without a clip.
    std::string clipName() const;

    // Starts the clip from its beginning (nothing without a clip or a device).
    void play();
    void stop();
    bool isPlaying() const;

    // Read when the clip next starts.
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Clamped to 0..1; applies to what is playing at once.
    float volume() const { return volume_; }
    void setVolume(float volume);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    std::unique_ptr<AudioChannel> channel_;
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
};

}  // namespace corvane
