/*
 * Turns sound files into clips that carry just a name and a length, and times their playback. A
 * channel adds up the seconds that the device's `advance` passes to each open channel, and a
 * one-shot clears its playing flag at the clip's length. Device and channels point at one another
 * without owning: a channel unregisters when destroyed, and the device detaches those still open,
 * so either may go first.
 */
#include "backends/headless/NullAudioDevice.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "backends/headless/ClipLength.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/Resources.hpp"

namespace corvane {
namespace {

// Frame durations add up with rounding; a clip ends when its length is reached within this.
constexpr double kEndTolerance = 1e-9;

}  // namespace

class NullAudioDevice::Channel final : public AudioChannel {
public:
    Channel(NullAudioDevice& device, int index) : device_(&device), index_(index) {}
    ~Channel() override {
        if (device_) std::erase(device_->channels_, this);
    }

    void start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override {
        // A null clip, which `loadClip` gives on failure, leaves the channel as it was, including
        // a clip still playing.
        if (!clip) return;
        clip_ = clip;
        loop_ = loop;
        volume_ = volume;
        position_ = 0;
        // Set only once `clip_` is, since `advance` dereferences the clip of a playing channel
        // without a check.
        playing_ = true;
        // A detached channel still plays but has nowhere to record the start.
        if (device_) device_->starts_.push_back({index_, clip->name(), loop, volume});
    }
    void stop() override { playing_ = false; }
    void setVolume(float volume) override { volume_ = volume; }
    bool isPlaying() const override { return playing_; }

    void advance(double seconds) {
        if (!playing_) return;
        const double length = clip_->length();
        position_ += seconds;
        if (loop_) {
            // A 1.5 s loop at 1.4 advanced by 0.3 goes on at 0.2. Length 0 is left out because
            // `fmod` by zero gives NaN, which would stay in the position.
            if (length > 0) position_ = std::fmod(position_, length);
        } else if (position_ + kEndTolerance >= length) {
            playing_ = false;
        }
    }
    // The device goes away first: nothing to unregister from any more.
    void detach() { device_ = nullptr; }

private:
    NullAudioDevice* device_;
    int index_;
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    double position_ = 0;
    bool playing_ = false;
};

NullAudioDevice::NullAudioDevice(const Resources& resources) : resources_(resources) {}
NullAudioDevice::NullAudioDevice() : NullAudioDevice(Resources::instance()) {}

NullAudioDevice::~NullAudioDevice() {
    // Without this, a channel destroyed later would erase itself from a list that no longer
    // exists.
    for (Channel* c : channels_) c->detach();
}

std::shared_ptr<const AudioClip> NullAudioDevice::loadClip(std::string_view path) {
    const std::optional<std::filesystem::path> file = resources_.resolve(path, ResourceKind::Audio);
    // An unresolved file gives no bytes either, so the check below also covers `file` before it is
    // dereferenced.
    const std::optional<std::vector<std::uint8_t>> bytes =
        file ? resources_.loadBytes(path, ResourceKind::Audio) : std::nullopt;
    if (!bytes) return nullptr;  // the resource layer has logged it
    ClipLengthResult length = kDefaultClipLength;
    std::string extension = file->extension().string();
    // Lets "A.WAV" match. The unsigned char parameter matters, as `tolower` is undefined for most
    // negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".wav")
        length = wavLength(*bytes);
    else if (extension == ".ogg")
        length = oggVorbisLength(*bytes);
    if (const std::string* error = std::get_if<std::string>(&length)) {
        Log::error("audio: {}: {}; not loaded", file->string(), *error);
        return nullptr;
    }
    return std::make_shared<AudioClip>(AudioClip::nameFromPath(path), std::get<double>(length));
}

std::unique_ptr<AudioChannel> NullAudioDevice::openChannel() {
    // The index only counts up, so a closed channel's number is not given to a later one and
    // recorded starts stay distinct.
    auto channel = std::make_unique<Channel>(*this, opened_++);
    // The caller owns the channel; the device keeps a borrowed pointer until the channel's
    // destructor removes it.
    channels_.push_back(channel.get());
    return channel;
}

void NullAudioDevice::advance(double seconds) {
    for (Channel* c : channels_) c->advance(seconds);
}

int NullAudioDevice::playingCount() const {
    return static_cast<int>(
        std::count_if(channels_.begin(), channels_.end(), [](const Channel* c) { return c->isPlaying(); }));
}

}  // namespace corvane
