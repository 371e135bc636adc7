// The audio device of headless runs and tests: nothing is heard, but every voice keeps time on the
// world's clock. A one-shot clip stops counting as playing once its length (read from the file's
// header) has passed; a looping one plays until stopped. Every start is recorded for tests.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.hpp"

namespace corvane {

class Resources;

class NullAudioDevice final : public AudioDevice {
public:
    // The length given to a clip whose format has no header read here (mp3).
    static constexpr double kDefaultClipLength = 1.0;

    struct Start {
        int channel;  // in the order channels were opened, from 0
        std::string clip;
        bool loop;
        float volume;
    };

    // Clips are read through `resources`, which must outlive the device.
    explicit NullAudioDevice(const Resources& resources);
    NullAudioDevice();  // over Resources::instance()
    ~NullAudioDevice() override;
    NullAudioDevice(const NullAudioDevice&) = delete;
    NullAudioDevice& operator=(const NullAudioDevice&) = delete;

    // A missing file or a header that cannot be read is logged and gives none.
    std::shared_ptr<const AudioClip> loadClip(std::string_view path) override;
    std::unique_ptr<AudioChannel> openChannel() override;
    void advance(double seconds) override;

    // Every clip started, in order.
    const std::vector<Start>& starts() const { return starts_; }
    void clearStarts() { starts_.clear(); }
    // Voices sounding now.
    int playingCount() const;

private:
    class Channel;

    const Resources& resources_;
    std::vector<Channel*> channels_;  // open voices, in opening order
    int opened_ = 0;
    std::vector<Start> starts_;
};

}  // namespace corvane
