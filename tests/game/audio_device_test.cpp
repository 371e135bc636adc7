// The headless audio device and the audio source over it: clip lengths from WAV and Ogg headers,
// playback kept on the fixed clock, and a source authored to play when enabled.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "audio_fixture.hpp"
#include "backends/headless/ClipLength.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"

namespace corvane {
namespace {

// Small WAV and Ogg files are put together in memory and given to wavLength and oggVorbisLength,
// then clips written to disk are played through the device and an AudioSource. The builders nest:
// le makes number fields, chunk and oggPage wrap bodies in headers, and riff wraps chunks into a
// file. A negative length in the case tables marks an expected error. Playback tests step the
// fixture's driver, so a clip ends by frame count, not real time. The span made here only views
// its string, which must outlive it.
std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Writes the lowest byte first, as both formats require: le(8000, 4) gives 40 1F 00 00 in hex. The
// value has 64 bits, so bytes must not exceed 8.
std::string le(std::uint64_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

// A RIFF file from its chunks ("fmt " + body, ...).
std::string riff(const std::string& chunks) { return "RIFF" + le(4 + chunks.size(), 4) + "WAVE" + chunks; }
// A nonzero declared value replaces the true size in the header, which lets a case claim 1000
// bytes while holding 250. Zero means the body's own size.
std::string chunk(const std::string& id, const std::string& body, std::uint32_t declared = 0) {
    std::string c = id + le(declared ? declared : body.size(), 4) + body;
    // RIFF chunks start on even offsets, and the pad byte is not counted in the size field: "abc"
    // declares 3 bytes but takes up 4.
    if (body.size() % 2 && !declared) c += '\0';
    return c;
}
// The 16-byte body describes PCM with one channel and 8 bits a sample, so one sample is one byte
// and the sample rate equals the byte rate.
std::string fmt(std::uint32_t byteRate) {
    return chunk("fmt ", le(1, 2) + le(1, 2) + le(byteRate, 4) + le(byteRate, 4) + le(1, 2) + le(8, 2));
}

// An Ogg page holding one packet.
std::string oggPage(std::uint64_t granule, const std::string& packet) {
    // The page has a single segment whose length is one byte, so a packet must stay below 255
    // bytes; in Ogg, 255 would mean that the packet continues. The checksum is left at zero, so
    // these cases rely on a reader that does not verify it.
    return "OggS" + std::string(1, '\0') + std::string(1, '\0') + le(granule, 8) + le(1, 4) + le(0, 4) + le(0, 4) +
           std::string(1, '\1') + std::string(1, static_cast<char>(packet.size())) + packet;
}
std::string vorbisId(std::uint32_t rate) {
    return "\x01vorbis" + le(0, 4) + std::string(1, '\1') + le(rate, 4) + std::string(16, '\0');
}

TEST(ClipLengthTest, WavLengthIsItsDataOverItsByteRate) {
    struct Case {
        const char* what;
        std::string file;
        double seconds;  // < 0: an error
    };
    // The padded case gives 2000 / 4000 = 0.5 only if the reader steps over the pad byte after
    // "abc". The truncated one gives 250 / 1000 = 0.25 from the bytes present, where the declared
    // size would give 1.0.
    const Case cases[] = {
        {"plain", riff(fmt(8000) + chunk("data", std::string(8000, '\x80'))), 1.0},
        {"odd-sized chunk before the data is padded",
         riff(fmt(4000) + chunk("LIST", "abc") + chunk("data", std::string(2000, 'x'))), 0.5},
        {"truncated data plays what it holds", riff(fmt(1000) + chunk("data", std::string(250, 'x'), 1000)), 0.25},
        {"not RIFF", "RIFX" + riff(fmt(8000)).substr(4), -1},
        {"no format chunk", riff(chunk("data", "xx")), -1},
        {"no data chunk", riff(fmt(8000)), -1},
        {"zero byte rate", riff(fmt(0) + chunk("data", "xx")), -1},
        {"format chunk cut short", riff("fmt " + le(16, 4) + "ab"), -1},
    };
    for (const Case& c : cases) {
        const ClipLengthResult result = wavLength(bytesOf(c.file));
        if (c.seconds < 0) {
            EXPECT_TRUE(std::holds_alternative<std::string>(result)) << c.what;
        } else {
            // The message is evaluated only when the assertion fails, which is when the result
            // holds the error string.
            ASSERT_TRUE(std::holds_alternative<double>(result)) << c.what << ": " << std::get<std::string>(result);
            EXPECT_DOUBLE_EQ(std::get<double>(result), c.seconds) << c.what;
        }
    }
}

TEST(ClipLengthTest, OggVorbisLengthIsTheLastGranuleOverTheSampleRate) {
    const std::string id = oggPage(0, vorbisId(22050));
    struct Case {
        const char* what;
        std::string file;
        double seconds;
    };
    // At 22050 samples a second, 44100 gives 2.0 and 33075 gives 1.5. A granule with all bits set
    // is Ogg's mark for a page on which no packet ends, so it must not be taken as a position.
    const Case cases[] = {
        {"last page", id + oggPage(11025, "audio") + oggPage(44100, "audio"), 2.0},
        {"a last page where no packet ends is passed over", id + oggPage(33075, "audio") + oggPage(~0ull, "cont"), 1.5},
        {"not Vorbis", oggPage(0, "OpusHead" + std::string(20, '\0')) + oggPage(48000, "x"), -1},
        {"not Ogg", "ID3" + std::string(40, '\0'), -1},
    };
    for (const Case& c : cases) {
        const ClipLengthResult result = oggVorbisLength(bytesOf(c.file));
        if (c.seconds < 0) {
            EXPECT_TRUE(std::holds_alternative<std::string>(result)) << c.what;
        } else {
            ASSERT_TRUE(std::holds_alternative<double>(result)) << c.what << ": " << std::get<std::string>(result);
            EXPECT_DOUBLE_EQ(std::get<double>(result), c.seconds) << c.what;
        }
    }
}

class NullAudioDeviceTest : public AudioTest {};

TEST_F(NullAudioDeviceTest, AOneShotClipStopsPlayingWhenItsLengthHasPassedOnTheClock) {
    writeClip("SE", "half", 0.5);
    // The text is no real MP3, yet the clip loads, with the device's default length in place of a
    // measured one.
    write("Audio/SE/tune.mp3", "ID3 not decoded here");
    const auto half = device.loadClip("Audio/SE/half");
    const auto tune = device.loadClip("Audio/SE/tune");
    ASSERT_TRUE(half && tune);
    EXPECT_DOUBLE_EQ(half->length(), 0.5);
    EXPECT_DOUBLE_EQ(tune->length(), NullAudioDevice::kDefaultClipLength);

    auto once = device.openChannel();
    auto looping = device.openChannel();
    once->start(half, false, 0.7f);
    looping->start(half, true, 1);
    // 29 frames are about 0.483 s, just short of the clip's 0.5 s.
    driver.frames(29);
    EXPECT_TRUE(once->isPlaying());
    driver.frames(1);
    EXPECT_FALSE(once->isPlaying()) << "30 frames of 1/60 s are the clip's half second";
    driver.advance(3);
    EXPECT_TRUE(looping->isPlaying());
    looping->stop();
    EXPECT_FALSE(looping->isPlaying());
    // Starts are recorded in call order and stay listed after a channel stops, so index 0 is the
    // one-shot.
    EXPECT_EQ(device.starts().size(), 2u);
    EXPECT_FLOAT_EQ(device.starts()[0].volume, 0.7f);
}

TEST_F(NullAudioDeviceTest, MissingAndUnreadableClipsAreLoggedAndGiveNone) {
    write("Audio/SE/bad.wav", "RIFF");
    write("Audio/SE/bad2.ogg", "OggS");
    LogCapture log;
    for (const char* path : {"Audio/SE/absent", "Audio/SE/bad", "Audio/SE/bad2", "../outside"}) {
        // Cleared for each path, so an error logged for an earlier one cannot satisfy this round's
        // check. The empty text below accepts any error message.
        log.clear();
        EXPECT_EQ(device.loadClip(path), nullptr) << path;
        EXPECT_TRUE(log.contains(LogLevel::Error, "")) << path;
    }
}

TEST_F(NullAudioDeviceTest, ChannelsMayOutliveTheirDevice) {
    writeClip("SE", "half", 0.5);
    // Declared outside the block so that the channel is still held when the device is destroyed at
    // the closing brace.
    std::unique_ptr<AudioChannel> survivor;
    {
        NullAudioDevice shortLived;
        survivor = shortLived.openChannel();
        survivor->start(shortLived.loadClip("Audio/SE/half"), true, 1);
    }
    EXPECT_TRUE(survivor->isPlaying());
    survivor.reset();
}

TEST_F(NullAudioDeviceTest, AnAuthoredSourcePlaysWhenEnabledAndFallsSilentWhenDisabled) {
    writeClip("SE", "hum", 5);
    // The batch delays enabling until clipPath is set; otherwise the source would be enabled as it
    // is added, with no clip to play.
    world.beginBatch();
    GameObject* speaker = world.createObject("Speaker");
    auto* source = speaker->addComponent<AudioSource>();
    source->clipPath = "Audio/SE/hum";
    source->setVolume(3);
    world.endBatch();

    EXPECT_EQ(source->clipName(), "hum");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 1.0f) << "clamped";
    speaker->setActive(false);
    EXPECT_FALSE(source->isPlaying());
    // The 5 s clip would still be running after this second, so isPlaying alone could not tell a
    // restart from a resume. The count of two starts can.
    driver.advance(1);
    speaker->setActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(device.starts().size(), 2u) << "started again from the beginning";

    world.destroy(speaker);
    driver.frames(1);
    EXPECT_EQ(device.playingCount(), 0);
}

}  // namespace
}  // namespace corvane
