// All of the game's sound: one music channel and five effect channels on the persistent manager
// object, clips addressed by resource name. A change of track fades the old one out and then starts
// the new one at the stored volume; effects wait one frame in a single pending slot and take the
// first free effect channel.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "game/util/SingletonComponent.hpp"

namespace corvane {

class AudioManager : public SingletonComponent<AudioManager> {
    CORVANE_COMPONENT(AudioManager)
public:
    static constexpr std::string_view BGM_PATH = "Audio/BGM";
    static constexpr std::string_view SE_PATH = "Audio/SE";
    static constexpr int SE_SOURCE_NUM = 5;
    static constexpr float BGM_FADE_SPEED_RATE_HIGH = 0.9f;
    static constexpr float BGM_FADE_SPEED_RATE_LOW = 0.3f;

    // Unknown names are logged (the name, then "not exist") and ignored. The effect plays after
    // `delay` seconds; 0 means on the next frame.
    void PlaySE(const std::string& seName, float delay = 0);
    // Plays the pending effect on the first effect channel not playing; nothing when all are busy.
    void DelayPlaySE();
    // Unknown names are logged (the name, then "not bgm") and ignored. With nothing playing the
    // track starts at once; with another track playing that one fades out at `fadeSpeedRate` volume
    // units per second first, and the new one then always loops; the same track is left alone.
    void PlayBGM(const std::string& bgmName, float fadeSpeedRate = BGM_FADE_SPEED_RATE_HIGH, bool loop = true);
    // Stops the music at once; a running fade-out goes on.
    void StopBGM();
    void FadeOutBGM(float fadeSpeedRate = BGM_FADE_SPEED_RATE_HIGH);
    void ChangeVolume(float BGMVolume, float SEVolume);
    // The track last requested; "" after a stop.
    const std::string& getNowBgm() const { return _nowBGMName; }

    float _bgmFadeSpeedRate = BGM_FADE_SPEED_RATE_HIGH;
    std::string _nextBGMName;
    std::string _nextSEName;
    bool _isFadeOut = false;
    AudioSource* _bgmSource = nullptr;
    std::vector<AudioSource*> _seSourceList;
    std::map<std::string, std::string, std::less<>> _bgmDic;
    // Every effect under SE_PATH; its clip is decoded on the first PlaySE.
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _seDic;
    std::string _nowBGMName;

protected:
    void awake() override;
    void update(float dt) override;
    void onDestroy() override;
};

}  // namespace corvane
