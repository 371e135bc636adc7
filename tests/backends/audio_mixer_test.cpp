// The SDL2_mixer audio device on SDL's dummy output: it reads every shipped clip at the length its
// header gives, streams music and decodes effects whole only while they sound, its channels start,
// loop and stop, and broken files are logged and skipped. Where a clip must play out, the output's
// own progress is waited for (a clip played once on another channel keeps time), never a duration.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "backends/headless/NullAudioDevice.hpp"
#include "backends/sdl/audio/MixerAudioDevice.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/Resources.hpp"
#include "tools/ScratchDir.hpp"
#include "tools/SilentWav.hpp"

namespace corvane {
namespace {

class MixerDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The content root has to be set before the device opens, because the device finds its
        // clips through these resources.
        ASSERT_TRUE(shipped.setContentRoot(std::filesystem::path(CORVANE_SOURCE_DIR) / "content"));
        device = sdl::MixerAudioDevice::open(shipped, {.driver = "dummy"});
        ASSERT_NE(device, nullptr) << "SDL's dummy audio output could not be opened";
    }

    // Declared before the device so that it is destroyed after it.
    Resources shipped;
    std::unique_ptr<sdl::MixerAudioDevice> device;
};

TEST_F(MixerDeviceTest, EveryShippedClipHasTheLengthOfItsHeaderAndPlays) {
    // The null device supplies the expected length for each clip, and the mixer device has to
    // agree within 0.01 s.
    NullAudioDevice headers(shipped);
    auto channel = device->openChannel();
    int clips = 0;
    for (const auto& [folder, streamed] : {std::pair("Audio/SE", false), std::pair("Audio/BGM", true)})
        for (const std::string& name : shipped.list(folder, ResourceKind::Audio)) {
            const std::string path = std::string(folder) + "/" + name;
            const auto clip = device->loadClip(path);
            const auto header = headers.loadClip(path);
            ASSERT_NE(clip, nullptr) << path;
            ASSERT_NE(header, nullptr) << path;
            EXPECT_NEAR(clip->length(), header->length(), 0.01) << path;
            EXPECT_EQ(clip->name(), name);
            EXPECT_EQ(sdl::MixerAudioDevice::streamed(*clip), streamed) << path << ": music streams, effects do not";
            // Volume 0 and an immediate stop: this checks that each clip can be started, not that
            // it plays to its end.
            channel->start(clip, false, 0);
            EXPECT_TRUE(channel->isPlaying()) << path;
            channel->stop();
            ++clips;
        }
    // Without this, an empty folder listing would let the test pass with nothing checked.
    EXPECT_GT(clips, 20);
}

TEST_F(MixerDeviceTest, TheOutputMixesOnlyWhileSomethingPlays) {
    EXPECT_FALSE(device->mixing()) << "nothing has played yet";
    const auto clip = device->loadClip("Audio/SE/bain");
    ASSERT_NE(clip, nullptr);
    auto channel = device->openChannel();
    // Looped, so the clip cannot run out between the checks that follow.
    channel->start(clip, true, 1);
    EXPECT_TRUE(device->mixing());
    device->advance(1.0 / 60);
    EXPECT_TRUE(device->mixing()) << "a clip plays";
    channel->stop();
    // The output is expected to be idle only after the next advance, so one is stepped between the
    // stop and the check. Starting a clip, in contrast, must resume it at once, with no advance.
    device->advance(1.0 / 60);
    EXPECT_FALSE(device->mixing()) << "every channel is quiet";
    channel->start(clip, false, 1);
    EXPECT_TRUE(device->mixing()) << "starting a clip resumes the output";
    channel->stop();

    const auto music = device->loadClip("Audio/BGM/bgm_corvane_atelier");
    // The null check comes first because the second half dereferences the clip.
    ASSERT_TRUE(music && sdl::MixerAudioDevice::streamed(*music));
    channel->start(music, true, 1);
    device->advance(1.0 / 60);
    EXPECT_TRUE(device->mixing()) << "streamed music plays";
    channel->stop();
    device->advance(1.0 / 60);
    EXPECT_FALSE(device->mixing());
}

// Eight channels loop the same clip at once, so playback state has to belong to the channel and
// not to the clip.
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
    // Changing the volume of a stopped channel must not start it again; the loop below expects
    // channel 3, and no other, to be silent.
    channels[3]->setVolume(0.1f);
    for (std::size_t i = 0; i < channels.size(); ++i) EXPECT_EQ(channels[i]->isPlaying(), i != 3) << i;

    // Erasing destroys a channel that is still looping, so closing one has to silence it before it
    // can be handed out again.
    channels.erase(channels.begin());  // its mixer channel goes back to the pool
    auto reused = device->openChannel();
    EXPECT_FALSE(reused->isPlaying()) << "a channel handed out again starts silent";
}

TEST_F(MixerDeviceTest, BrokenAndMissingClipsAreLoggedAndGiveNone) {
    ScratchDir scratch;
    std::filesystem::create_directories(scratch / "Audio/SE");
    // Both files open with the marker of their format and then hold nothing usable, so the file
    // name and the first bytes alone cannot get a clip accepted.
    std::ofstream(scratch / "Audio/SE/broken.wav", std::ios::binary) << "RIFF....WAVEfmt nonsense";
    std::ofstream(scratch / "Audio/SE/noise.ogg", std::ios::binary) << "OggS but nothing after it";
    Resources content(scratch.path());
    // Moving the fixture's device out leaves that member null, and the reset closes its output
    // before the second device opens.
    auto local = std::move(device);  // one output at a time
    local.reset();
    auto broken = sdl::MixerAudioDevice::open(content, {.driver = "dummy"});
    ASSERT_NE(broken, nullptr);
    LogCapture log;
    for (const char* path : {"Audio/SE/broken", "Audio/SE/noise", "Audio/SE/absent"}) {
        // Cleared for each path, so an error logged for one clip cannot stand in for the next.
        log.clear();
        EXPECT_EQ(broken->loadClip(path), nullptr) << path;
        EXPECT_TRUE(log.contains(LogLevel::Error, "")) << path;
    }
    auto channel = broken->openChannel();
    // Starting a null clip, which is what a failed load returns, is allowed and leaves the channel
    // silent.
    channel->start(nullptr, false, 1);
    EXPECT_FALSE(channel->isPlaying());
}

TEST_F(MixerDeviceTest, ClipsAndChannelsMayOutliveTheDevice) {
    auto clip = device->loadClip("Audio/SE/binta");
    auto channel = device->openChannel();
    channel->start(clip, true, 1);
    // The device goes first, while the channel is still looping. From here the channel must report
    // silence and accept a stop, and then both it and the clip must be destroyed without a device
    // behind them.
    device.reset();
    EXPECT_FALSE(channel->isPlaying());
    channel->stop();
    channel.reset();
    clip.reset();
}

// Scratch clips a fraction of a second long, with the stream taking clips from 0.2 s.
class ShortClipMixerTest : public ::testing::Test {
protected:
    // The order matters: the files are written first, then the resources are opened on their
    // folder, then the device on those resources. With the limit at 0.2 s, the 0.3 s clips are
    // streamed and the 0.1 s tick is decoded.
    void SetUp() override {
        for (const auto& [path, seconds] :
             {std::pair("Audio/BGM/first.wav", 0.3), std::pair("Audio/BGM/second.wav", 0.3),
              std::pair("Audio/SE/tick.wav", 0.1)}) {
            std::filesystem::create_directories((scratch / path).parent_path());
            std::ofstream(scratch / path, std::ios::binary) << silentWav(seconds);
        }
        content.emplace(scratch.path());
        device = sdl::MixerAudioDevice::open(*content, {.driver = "dummy", .streamFromSeconds = 0.2});
        ASSERT_NE(device, nullptr) << "SDL's dummy audio output could not be opened";
        first = device->loadClip("Audio/BGM/first");
        second = device->loadClip("Audio/BGM/second");
        tick = device->loadClip("Audio/SE/tick");
        ASSERT_TRUE(first && second && tick);
        ASSERT_TRUE(sdl::MixerAudioDevice::streamed(*first));
        ASSERT_FALSE(sdl::MixerAudioDevice::streamed(*tick));
    }

    // Lets the output play, frame by frame, until `done` holds; false when it never does.
    bool playUntil(const std::function<bool()>& done) {
        // The bound keeps a clip that never ends from hanging the test: 1000 passes of at least 5
        // ms give it five seconds or more, after which the caller sees false.
        for (int i = 0; i < 1000 && !done(); ++i) {
            device->advance(1.0 / 60);
            // Real time has to pass here, because the output plays on its own and advance does not
            // move it by a sixtieth of a second.
            SDL_Delay(5);
        }
        // Asked once more, so a condition that comes true in the last pass still counts.
        return done();
    }
    // Plays `clip` once on `channel` to its end: the output's own clock.
    bool playOut(AudioChannel& channel, const std::shared_ptr<const AudioClip>& clip) {
        // Volume 0 and no loop: the clip serves only to measure time.
        channel.start(clip, false, 0);
        return playUntil([&] { return !channel.isPlaying(); });
    }

    // Declared first and so destroyed last, after the device and the resources that use its files.
    ScratchDir scratch;
    // Optional because the resources are opened only once SetUp has written the clips.
    std::optional<Resources> content;
    std::unique_ptr<sdl::MixerAudioDevice> device;
    std::shared_ptr<const AudioClip> first, second, tick;
};

TEST_F(ShortClipMixerTest, StreamedClipsLoopEndStopAndFollowTheirVolume) {
    auto music = device->openChannel();
    auto clock = device->openChannel();
    music->start(first, true, 0.5f);
    // Passing -1 reads the music volume without changing it. With SDL_mixer's maximum of 128, a
    // volume of 0.5 gives 64 and the later 0.25 gives 32.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    music->setVolume(0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4) << "a fade reaches the stream";
    // The music channel holds the only stream, so second is decoded for the clock channel. Two
    // runs of 0.3 s last twice the length of first, and a clip that did not loop would have ended
    // by then.
    ASSERT_TRUE(playOut(*clock, second));
    ASSERT_TRUE(playOut(*clock, second));
    EXPECT_TRUE(music->isPlaying()) << "looping past twice its length";
    EXPECT_FALSE(sdl::MixerAudioDevice::decodedNow(*first)) << "streamed, not decoded whole";
    music->stop();
    EXPECT_FALSE(music->isPlaying());

    music->start(first, false, 1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(playUntil([&] { return !music->isPlaying(); })) << "played once, it ends";
    // One more step after the clip ends, so that the device can notice that nothing plays and stop
    // mixing.
    device->advance(1.0 / 60);
    EXPECT_FALSE(device->mixing());
}

// There is one stream for all channels. The first long clip takes it, and a second one started
// meanwhile is decoded whole, though its length would normally have it streamed.
TEST_F(ShortClipMixerTest, ALongClipStartedWhileTheStreamIsTakenIsDecodedOnItsOwnChannel) {
    auto a = device->openChannel();
    auto b = device->openChannel();
    a->start(first, true, 1);
    b->start(second, true, 1);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    EXPECT_TRUE(sdl::MixerAudioDevice::decodedNow(*second));
    b->stop();
    EXPECT_TRUE(a->isPlaying()) << "the stream stays with its channel";
    // No advance is needed here: the stop itself drops the decoded samples, as no other channel
    // uses them.
    EXPECT_FALSE(sdl::MixerAudioDevice::decodedNow(*second));
    // Still decoded, because channel a holds the stream until the next line closes it. The free
    // stream is not taken over by a clip already playing; only the restart further down moves
    // second onto it.
    b->start(second, true, 1);
    a.reset();
    EXPECT_TRUE(b->isPlaying()) << "closing the stream's channel leaves the others playing";
    b->start(second, true, 1);
    EXPECT_FALSE(sdl::MixerAudioDevice::decodedNow(*second)) << "the stream is free again";
    EXPECT_TRUE(b->isPlaying());
}

TEST_F(ShortClipMixerTest, EffectsStayDecodedWhileAnyChannelPlaysThem) {
    auto a = device->openChannel();
    auto b = device->openChannel();
    EXPECT_FALSE(sdl::MixerAudioDevice::decodedNow(*tick)) << "nothing is decoded before it plays";
    // Both channels share one set of decoded samples. The looping one is stopped first, so the
    // samples must survive on account of the one that plays once.
    a->start(tick, true, 1);
    b->start(tick, false, 1);
    EXPECT_TRUE(sdl::MixerAudioDevice::decodedNow(*tick));
    a->stop();
    device->advance(1.0 / 60);
    EXPECT_TRUE(b->isPlaying()) << "one channel stopping leaves the other's samples";
    EXPECT_TRUE(sdl::MixerAudioDevice::decodedNow(*tick));
    ASSERT_TRUE(playUntil([&] { return !b->isPlaying(); }));
    // The clip ended by itself, with no stop call, so a step is given in which the device can
    // release the samples.
    device->advance(1.0 / 60);
    EXPECT_FALSE(sdl::MixerAudioDevice::decodedNow(*tick)) << "freed once played out";
    b->start(tick, false, 1);
    EXPECT_TRUE(b->isPlaying()) << "and decoded again when it next plays";
}

}  // namespace
}  // namespace corvane
