// A world on the fixed clock with the headless audio device attached, over a scratch content
// folder holding silent WAV clips of chosen lengths, for the audio tests.
#pragma once

#include <string>
#include <vector>

#include "backends/headless/NullAudioDevice.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/FixedStepDriver.hpp"
#include "game/audio/AudioManager.hpp"
#include "game_data_fixture.hpp"
#include "tools/SilentWav.hpp"

namespace corvane {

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
