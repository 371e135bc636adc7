// A world on the fixed clock with the headless audio device attached, over a scratch content
// folder holding silent WAV clips of chosen lengths, for the audio tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backends/headless/NullAudioDevice.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/FixedStepDriver.hpp"
#include "game/audio/AudioManager.hpp"
#include "game_data_fixture.hpp"

namespace corvane {

// A RIFF/WAVE file of `seconds` of silence: 8 kHz, 8-bit mono.
inline std::string silentWav(double seconds) {
    const std::uint32_t rate = 8000;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string out;
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&out](std::uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    out += "RIFF";
    u32(36 + samples);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate);  // bytes per second
    u16(1);     // block align
    u16(8);     // bits per sample
    out += "data";
    u32(samples);
    out.append(samples, static_cast<char>(0x80));
    return out;
}

class AudioTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        world.subsystem<AudioSystem>().attach(&device);
    }

    void writeClip(const std::string& folder, const std::string& name, double seconds) {
        write("Audio/" + folder + "/" + name + ".wav", silentWav(seconds));
    }
    // The persistent manager object with its audio manager, started now.
    AudioManager* startManager(const std::string& name = "Manager") {
        return world.createObject(name)->addComponent<AudioManager>();
    }
    // What the music channel is doing: its clip, whether it sounds, its volume.
    static std::string music(const AudioManager& audio) {
        const AudioSource& bgm = *audio._bgmSource;
        return bgm.clipName() + (bgm.isPlaying() ? " playing" : " silent");
    }

    NullAudioDevice device;  // outlives the world and every channel in it
    World world;
    FixedStepDriver driver{world};
};

}  // namespace corvane
