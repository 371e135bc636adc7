// The SDL2_mixer audio device on SDL's dummy output: it decodes every shipped clip to the length
// its header gives, its channels start, loop and stop, and broken files are logged and skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backends/headless/NullAudioDevice.hpp"
#include "backends/sdl/audio/MixerAudioDevice.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/Resources.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {
namespace {

class MixerDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shipped.setContentRoot(std::filesystem::path(CORVANE_SOURCE_DIR) / "content"));
        device = sdl::MixerAudioDevice::open(shipped, {.driver = "dummy"});
        ASSERT_NE(device, nullptr) << "SDL's dummy audio output could not be opened";
    }

    Resources shipped;
    std::unique_ptr<sdl::MixerAudioDevice> device;
};

TEST_F(MixerDeviceTest, EveryShippedClipDecodesToTheLengthOfItsHeader) {
    NullAudioDevice headers(shipped);
    int clips = 0;
    for (const char* folder : {"Audio/SE", "Audio/BGM"})
        for (const std::string& name : shipped.list(folder, ResourceKind::Audio)) {
            const std::string path = std::string(folder) + "/" + name;
            const auto decoded = device->loadClip(path);
            const auto header = headers.loadClip(path);
            ASSERT_NE(decoded, nullptr) << path;
            ASSERT_NE(header, nullptr) << path;
            EXPECT_NEAR(decoded->length(), header->length(), 0.01) << path;
            EXPECT_EQ(decoded->name(), name);
            ++clips;
        }
    EXPECT_GT(clips, 20);
}

TEST_F(MixerDeviceTest, TheOutputMixesOnlyWhileSomethingPlays) {
    EXPECT_FALSE(device->mixing()) << "nothing has played yet";
    const auto clip = device->loadClip("Audio/SE/bain");
    ASSERT_NE(clip, nullptr);
    auto channel = device->openChannel();
    channel->start(clip, true, 1);
    EXPECT_TRUE(device->mixing());
    device->advance(1.0 / 60);
    EXPECT_TRUE(device->mixing()) << "a clip plays";
    channel->stop();
    device->advance(1.0 / 60);
    EXPECT_FALSE(device->mixing()) << "every channel is quiet";
    channel->start(clip, false, 1);
    EXPECT_TRUE(device->mixing()) << "starting a clip resumes the output";
}

TEST_F(MixerDeviceTest, ChannelsStartLoopAndStopEachOnItsOwn) {
    const auto clip = device->loadClip("Audio/SE/bain");
    ASSERT_NE(clip, nullptr);
    std::vector<std::unique_ptr<AudioChannel>> channels;
    for (int i = 0; i < 8; ++i) channels.push_back(device->openChannel());
    for (auto& c : channels) {
        EXPECT_FALSE(c->isPlaying());
        c->start(clip, true, 0.5f);
    }
    for (auto& c : channels) EXPECT_TRUE(c->isPlaying()) << "each channel has a mixer channel of its own";
    channels[3]->stop();
    channels[3]->setVolume(0.1f);
    for (std::size_t i = 0; i < channels.size(); ++i) EXPECT_EQ(channels[i]->isPlaying(), i != 3) << i;

    channels.erase(channels.begin());  // its mixer channel goes back to the pool
    auto reused = device->openChannel();
    EXPECT_FALSE(reused->isPlaying()) << "a channel handed out again starts silent";
}

TEST_F(MixerDeviceTest, BrokenAndMissingClipsAreLoggedAndGiveNone) {
    ScratchDir scratch;
    std::filesystem::create_directories(scratch / "Audio/SE");
    std::ofstream(scratch / "Audio/SE/broken.wav", std::ios::binary) << "RIFF....WAVEfmt nonsense";
    std::ofstream(scratch / "Audio/SE/noise.ogg", std::ios::binary) << "OggS but nothing after it";
    Resources content(scratch.path());
    auto local = std::move(device);  // one output at a time
    local.reset();
    auto broken = sdl::MixerAudioDevice::open(content, {.driver = "dummy"});
    ASSERT_NE(broken, nullptr);
    LogCapture log;
    for (const char* path : {"Audio/SE/broken", "Audio/SE/noise", "Audio/SE/absent"}) {
        log.clear();
        EXPECT_EQ(broken->loadClip(path), nullptr) << path;
        EXPECT_TRUE(log.contains(LogLevel::Error, "")) << path;
    }
    auto channel = broken->openChannel();
    channel->start(nullptr, false, 1);
    EXPECT_FALSE(channel->isPlaying());
}

TEST_F(MixerDeviceTest, ClipsAndChannelsMayOutliveTheDevice) {
    auto clip = device->loadClip("Audio/SE/binta");
    auto channel = device->openChannel();
    channel->start(clip, true, 1);
    device.reset();
    EXPECT_FALSE(channel->isPlaying());
    channel->stop();
    channel.reset();
    clip.reset();
}

}  // namespace
}  // namespace corvane
