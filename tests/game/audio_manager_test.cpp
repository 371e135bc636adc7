// The audio manager on the headless device and the fixed clock: its channels, the fade-out from
// one track to the next, the single pending effect slot, and names that are not there.
#include <gtest/gtest.h>

#include "audio_fixture.hpp"
#include "engine/core/FrameDemand.hpp"
#include "engine/log/Log.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/core/PrefUtils.hpp"

namespace corvane {
namespace {

// Runs the audio manager on a fixed clock of 60 frames a second and compares its state with the
// starts the device recorded. A music request acts at once from silence, or goes through a fade
// that each frame moves along; an effect request waits for a later frame and reads its name from a
// shared slot. The clip lengths, 10 s for A and B, 2 s for the ending and 1 s for effects, let a
// test tell looping from a single play by advancing the clock. Stored volumes are saved before the
// manager starts, since it reads them then.
class AudioManagerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        for (const char* track : {"A", "B"}) writeClip("BGM", track, 10);
        writeClip("BGM", std::string(AudioDefine::BGM_ENDING), 2);
        for (const char* effect : {"a", "b", "c", "d", "e", "f"}) writeClip("SE", effect, 1);
    }
};

TEST_F(AudioManagerTest, StartsOneLoopingMusicChannelAndFiveEffectChannelsAtTheStoredVolumes) {
    PrefUtils::saveSettingBgm(0.5f);
    PrefUtils::saveSettingSe(0.25f);
    AudioManager* audio = startManager();

    ASSERT_NE(audio->_bgmSource, nullptr);
    EXPECT_TRUE(audio->_bgmSource->loop());
    EXPECT_FLOAT_EQ(audio->_bgmSource->volume(), 0.5f);
    ASSERT_EQ(audio->_seSourceList.size(), 5u);
    for (AudioSource* se : audio->_seSourceList) {
        EXPECT_FALSE(se->isPlaying());
        EXPECT_FLOAT_EQ(se->volume(), 0.25f);
    }
    // The counts match the files SetUp wrote: A, B and the ending track, and the effects a to f.
    EXPECT_EQ(audio->_bgmDic.size(), 3u);
    EXPECT_EQ(audio->_seDic.size(), 6u);
    EXPECT_EQ(audio->getNowBgm(), "");
    EXPECT_EQ(AudioManager::Instance(), audio);
}

TEST_F(AudioManagerTest, ASecondManagerRemovesItselfAndTheFirstKeepsPlaying) {
    AudioManager* first = startManager();
    first->PlayBGM("A", 0.9f, true);
    startManager("SceneCopy");
    driver.frames(1);

    // Only the component goes away; the object that carried the second manager can still be found
    // by name.
    EXPECT_EQ(world.find("SceneCopy")->getComponent<AudioManager>(), nullptr);
    EXPECT_EQ(AudioManager::Instance(), first);
    EXPECT_EQ(music(*first), "A playing");
}

TEST_F(AudioManagerTest, WithNothingPlayingATrackStartsAtOnceAsAsked) {
    struct Case {
        bool loop;
        bool playingAfterTwoLengths;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        World fresh;  // one manager per world
        // The fixture's device serves each fresh world in turn. It is a member of the fixture, so
        // it outlives the world made inside the loop.
        fresh.subsystem<AudioSystem>().attach(&device);
        FixedStepDriver steps(fresh);
        auto* audio = fresh.createObject("Manager")->addComponent<AudioManager>();

        audio->PlayBGM("A", 0.9f, c.loop);
        EXPECT_EQ(music(*audio), "A playing") << "loop " << c.loop;
        EXPECT_EQ(audio->_bgmSource->loop(), c.loop);
        EXPECT_EQ(audio->getNowBgm(), "A");
        // Just past two lengths of the 10 s track: a looping track is in its third pass, while a
        // single play ended at 10 s.
        steps.advance(20.1);
        EXPECT_EQ(audio->_bgmSource->isPlaying(), c.playingAfterTwoLengths) << "loop " << c.loop;
    }
}

TEST_F(AudioManagerTest, RequestingThePlayingTrackAgainChangesNothingNotEvenItsLooping) {
    AudioManager* audio = startManager();
    audio->PlayBGM("A", 0.9f, true);
    driver.frames(3);
    // A has already been started, so anything recorded from here on would be a restart.
    device.clearStarts();

    // The rate and the loop flag both differ from the first request. As the name is the one
    // already playing, neither may take effect.
    audio->PlayBGM("A", 0.3f, false);
    EXPECT_FALSE(audio->_isFadeOut);
    driver.advance(25);
    EXPECT_TRUE(device.starts().empty()) << "the track was not started again";
    EXPECT_TRUE(audio->_bgmSource->loop());
    EXPECT_EQ(music(*audio), "A playing") << "still looping after two and a half lengths";
}

TEST_F(AudioManagerTest, AnotherTrackFadesTheOldOneOutThenStartsLoopingAtTheStoredVolume) {
    PrefUtils::saveSettingBgm(0.5f);
    AudioManager* audio = startManager();
    audio->PlayBGM("A", 0.9f, true);
    // This moves the live volume to 0.8 and leaves 0.5 in the store. The two values show that the
    // fade begins at the live volume and that the next track starts at the stored one.
    audio->ChangeVolume(0.8f, 1);
    device.clearStarts();

    audio->PlayBGM("B", 0.9f, true);
    EXPECT_EQ(audio->getNowBgm(), "B") << "set as soon as the request is accepted";
    EXPECT_TRUE(audio->_isFadeOut);
    EXPECT_EQ(audio->_nextBGMName, "B");

    // 0.8 volume at 0.9 a second lasts 0.889 s: 53 frames still sound, the 54th ends the fade.
    driver.frames(30);
    // Each frame takes off 0.9 / 60 = 0.015, so 30 frames take 0.45 and leave 0.35.
    EXPECT_NEAR(audio->_bgmSource->volume(), 0.8f - 30 * 0.9f / 60, 1e-4);
    // After 53 frames 0.795 is gone and 0.005 is left, so A still sounds. The next step would go
    // below zero, which ends the fade and starts B in the same frame.
    driver.frames(23);
    EXPECT_EQ(music(*audio), "A playing");
    driver.frames(1);
    EXPECT_EQ(music(*audio), "B playing");
    EXPECT_FALSE(audio->_isFadeOut);
    EXPECT_FLOAT_EQ(audio->_bgmSource->volume(), 0.5f);
    ASSERT_EQ(device.starts().size(), 1u);
    EXPECT_TRUE(device.starts()[0].loop);
    EXPECT_FLOAT_EQ(device.starts()[0].volume, 0.5f);
    EXPECT_EQ(audio->_nextBGMName, "");
}

TEST_F(AudioManagerTest, TheEndingTrackLoopsAfterAFadeButPlaysOnceFromSilence) {
    const std::string ending(AudioDefine::BGM_ENDING);
    struct Case {
        bool anotherTrackPlaying;
        bool loops;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        World fresh;
        fresh.subsystem<AudioSystem>().attach(&device);
        FixedStepDriver steps(fresh);
        auto* audio = fresh.createObject("Manager")->addComponent<AudioManager>();
        if (c.anotherTrackPlaying) audio->PlayBGM("A", 0.9f, true);

        // Both cases ask for a single play. The flag is honoured only when the track starts from
        // silence; after a fade the track loops whatever was asked.
        audio->PlayBGM(ending, 1, false);
        steps.advance(1.05);  // a fade from full volume at rate 1 lasts a second
        EXPECT_EQ(audio->_bgmSource->clipName(), ending);
        EXPECT_EQ(audio->_bgmSource->loop(), c.loops) << "another track playing: " << c.anotherTrackPlaying;
        // 5.05 s have passed in all. From silence the 2 s track ended long ago; after the
        // one-second fade only looping can keep it sounding.
        steps.advance(4);  // two lengths of the track
        EXPECT_EQ(audio->_bgmSource->isPlaying(), c.loops);
        EXPECT_EQ(audio->getNowBgm(), ending) << "the name stays after the track has ended";
    }
}

TEST_F(AudioManagerTest, StopEmptiesTheNameAtOnceButARunningFadeStillStartsTheNextTrack) {
    AudioManager* audio = startManager();
    audio->PlayBGM("A", 0.9f, true);
    audio->StopBGM();
    EXPECT_EQ(music(*audio), "A silent");
    EXPECT_EQ(audio->getNowBgm(), "");

    // The stop emptied the current name, so asking for A again is a fresh start and not an ignored
    // repeat.
    audio->PlayBGM("A", 0.9f, true);
    audio->PlayBGM("B", 1, true);
    // The stop silences A and empties the name but leaves the fade flag and the waiting track
    // alone, so the change to B is still under way.
    audio->StopBGM();
    EXPECT_EQ(audio->getNowBgm(), "");
    EXPECT_TRUE(audio->_isFadeOut);
    // The fade was requested at rate 1 from full volume, so 1.05 s covers it although A no longer
    // sounds. The name is set again when B starts.
    driver.advance(1.05);
    EXPECT_EQ(music(*audio), "B playing");
    EXPECT_EQ(audio->getNowBgm(), "B");
}

TEST_F(AudioManagerTest, AFadeOutWithNoNextTrackEndsInSilenceAtTheStoredVolume) {
    PrefUtils::saveSettingBgm(0.7f);
    AudioManager* audio = startManager();
    audio->PlayBGM("A", 0.9f, true);
    audio->FadeOutBGM(AudioManager::BGM_FADE_SPEED_RATE_LOW);
    // Two seconds at 0.3 a second take off 0.6 and leave 0.1, so the track is still heard. The
    // further 0.4 s passes the end at 2.33 s.
    driver.advance(2);
    EXPECT_EQ(music(*audio), "A playing") << "0.7 at 0.3 a second takes 2.33 s";
    driver.advance(0.4);
    EXPECT_EQ(music(*audio), "A silent");
    // The volume goes back up once the channel is silent; left at zero, the next track could not
    // be heard.
    EXPECT_FLOAT_EQ(audio->_bgmSource->volume(), 0.7f);
    EXPECT_EQ(audio->getNowBgm(), "A") << "only a stop empties the name";
}

TEST_F(AudioManagerTest, AFadeKeepsFramesComingOnAPlatformThatSleepsWhenIdle) {
    AudioManager* audio = startManager();
    const FrameDemand& demand = world.subsystem<FrameDemand>();
    audio->PlayBGM("A", 0.9f, true);
    driver.frames(1);
    EXPECT_FALSE(demand.needsFrames()) << "a playing track needs no frames";
    audio->FadeOutBGM(1);
    // The demand is raised by the call itself, before another frame runs. On a platform that
    // sleeps when idle, a fade waiting for a frame to ask for frames would never take its first
    // step.
    EXPECT_TRUE(demand.needsFrames());
    driver.advance(1.05);
    EXPECT_FALSE(demand.needsFrames());
}

TEST_F(AudioManagerTest, EffectsAreDecodedWhenFirstPlayedNotAtStart) {
    AudioManager* audio = startManager();
    // The dictionary knows each effect's name from the start but holds a null clip until the
    // effect is first played, so a listed name does not mean a loaded sound.
    for (const auto& [name, clip] : audio->_seDic) EXPECT_EQ(clip, nullptr) << name << " decoded at start";
    audio->PlaySE("b", 0);
    driver.frames(1);
    ASSERT_EQ(device.starts().size(), 1u);
    EXPECT_EQ(device.starts()[0].clip, "b");
    EXPECT_NE(audio->_seDic.at("b"), nullptr);
    EXPECT_EQ(audio->_seDic.at("a"), nullptr) << "only what was played";
}

TEST_F(AudioManagerTest, EffectsWaitAFrameAndShareOnePendingSlot) {
    AudioManager* audio = startManager();
    audio->PlaySE("a", 0);
    EXPECT_TRUE(device.starts().empty()) << "nothing plays before the next frame";
    driver.frames(1);
    ASSERT_EQ(device.starts().size(), 1u);
    EXPECT_EQ(device.starts()[0].clip, "a");
    EXPECT_EQ(device.starts()[0].channel, 1) << "the first effect channel (channel 0 is the music)";
    EXPECT_FALSE(device.starts()[0].loop);

    audio->PlaySE("b", 0);
    audio->PlaySE("c", 0);
    driver.frames(1);
    // Each request brings its own delayed start, but both read the one pending name when they
    // fire, so c plays twice. Channel 1 is still busy with the one-second a, which sends them to
    // channels 2 and 3.
    ASSERT_EQ(device.starts().size(), 3u);
    EXPECT_EQ(device.starts()[1].clip, "c") << "the later request overwrote the pending name";
    EXPECT_EQ(device.starts()[2].clip, "c");
    EXPECT_EQ(device.starts()[2].channel, 3) << "the next free channel";
}

TEST_F(AudioManagerTest, SixEffectsInOneFramePlayTheLastOnFiveChannelsAndTheSixthFindsNoneFree) {
    AudioManager* audio = startManager();
    for (const char* effect : {"a", "b", "c", "d", "e", "f"}) audio->PlaySE(effect, 0);
    driver.frames(1);

    ASSERT_EQ(device.starts().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(device.starts()[i].clip, "f");
        // Device channels are one ahead of the list index, because channel 0 belongs to the music.
        EXPECT_EQ(device.starts()[i].channel, static_cast<int>(i) + 1);
    }
    for (AudioSource* se : audio->_seSourceList) EXPECT_TRUE(se->isPlaying());

    // The one-second clips end; a channel is free again.
    driver.advance(1);
    EXPECT_EQ(device.playingCount(), 0);
    audio->PlaySE("a", 0);
    driver.frames(1);
    EXPECT_EQ(device.starts().back().clip, "a");
    // With all five channels free again, the search takes the first one.
    EXPECT_EQ(device.starts().back().channel, 1);
}

TEST_F(AudioManagerTest, AnEffectDelayedByTimeWaitsThatLong) {
    AudioManager* audio = startManager();
    audio->PlaySE("a", 0.5f);
    // 0.45 s falls short of the 0.5 s delay and the 0.1 s after it goes past, so the start is
    // pinned between 0.45 and 0.55 s.
    driver.advance(0.45);
    EXPECT_TRUE(device.starts().empty());
    driver.advance(0.1);
    EXPECT_EQ(device.starts().size(), 1u);
}

TEST_F(AudioManagerTest, ChangeVolumeSetsTheMusicAndEveryEffectChannel) {
    AudioManager* audio = startManager();
    audio->ChangeVolume(0.3f, 0.6f);
    EXPECT_FLOAT_EQ(audio->_bgmSource->volume(), 0.3f);
    for (AudioSource* se : audio->_seSourceList) EXPECT_FLOAT_EQ(se->volume(), 0.6f);
}

TEST_F(AudioManagerTest, NamesThatNameNoSoundAreLoggedAndIgnored) {
    // Both files have names that can be listed but contents that cannot be decoded. This one
    // begins like a WAV file and then turns to junk.
    write("Audio/SE/broken.wav", "RIFF0000WAVEjunk");
    write("Audio/BGM/broken.wav", "not a sound at all");
    LogCapture log;
    AudioManager* audio = startManager();
    EXPECT_FALSE(log.contains(LogLevel::Error, "broken.wav")) << "effects are decoded when first played";
    audio->PlayBGM("A", 0.9f, true);

    struct Case {
        std::function<void()> request;
        std::string logged;
    };
    // The rows run in order on one manager, and the third depends on the second having already
    // tried the broken clip. The logged name runs straight into the wording with no space, so the
    // expected texts have none either.
    const Case cases[] = {
        {[&] { audio->PlaySE("missing", 0); }, "missingnot exist"},
        {[&] { audio->PlaySE("broken", 0); }, "brokennot exist"},  // after its decoder's error
        {[&] { audio->PlaySE("broken", 0); }, "brokennot exist"},  // and again, without decoding
        {[&] { audio->PlayBGM("missing", 0.9f, true); }, "missingnot bgm"},
        {[&] { audio->PlaySE("A", 0); }, "Anot exist"},  // a track is not an effect
        {[&] { audio->PlayBGM("a", 0.9f, true); }, "anot bgm"},
    };
    for (const Case& c : cases) {
        // Two rows expect the same text; without the clear, the later one would pass on the
        // message of the earlier one.
        log.clear();
        c.request();
        // Gives an effect that was wrongly accepted the frame it needs to reach the device, where
        // the count after the loop would show it.
        driver.frames(1);
        EXPECT_TRUE(log.contains(LogLevel::Error, c.logged)) << c.logged;
        EXPECT_EQ(audio->getNowBgm(), "A") << c.logged;
        EXPECT_FALSE(audio->_isFadeOut) << c.logged;
    }
    EXPECT_EQ(device.starts().size(), 1u) << "only the first track ever started";

    // A track that is listed but cannot be decoded: logged, and the music stays silent.
    audio->StopBGM();
    log.clear();
    // With the music stopped there is nothing to fade, so the track is decoded within this call
    // and its error can be checked without running a frame.
    audio->PlayBGM("broken", 0.9f, true);
    EXPECT_TRUE(log.contains(LogLevel::Error, "broken.wav"));
    EXPECT_FALSE(audio->_bgmSource->isPlaying());
}

TEST_F(AudioManagerTest, WithoutAnAudioDeviceEverythingIsSilentAndNothingBreaks) {
    // A world of its own, because the fixture's world already has the device attached.
    World silent;
    FixedStepDriver steps(silent);
    LogCapture log;
    auto* audio = silent.createObject("Manager")->addComponent<AudioManager>();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no device"));
    EXPECT_TRUE(audio->_seDic.empty());
    audio->PlayBGM("A", 0.9f, true);
    audio->PlayBGM("B", 0.9f, true);
    steps.advance(1.5);
    // Requests still move the current name without a device, so code that asks which track is on
    // gets the same answer with or without sound.
    EXPECT_EQ(audio->getNowBgm(), "B");
    EXPECT_FALSE(audio->_bgmSource->isPlaying());
}

}  // namespace
}  // namespace corvane
