/*
 * Plays music on the first audio source and effects on the others. Awake registers the single
 * instance, creates the sources and lists the clip names that later requests are checked against.
 * A change of music passes through two methods: PlayBGM notes the next track and raises the fade
 * flag, then update lowers the volume frame by frame and at zero calls PlayBGM again on the
 * stopped channel. PlaySE leaves a name in a slot that DelayPlaySE reads when the delay has
 * passed.
 */
#include "game/audio/AudioManager.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/FrameDemand.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/resources/Resources.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(AudioManager);

void AudioManager::awake() {
    AudioManager* existing = cache().get();
    // A second manager asks for its destruction and returns here, before it adds sources or
    // replaces the registered one.
    if (existing && existing != this) {
        world().destroy(this);
        return;
    }
    cache() = this;
    world().keepAcrossLoads(&gameObject());

    // One music source plus five for effects makes six; the loop below gives index 0 to the music.
    for (int i = 0; i < 1 + SE_SOURCE_NUM; ++i) gameObject().addComponent<AudioSource>();
    std::vector<AudioSource*> sources = gameObject().getComponents<AudioSource>();
    for (std::size_t i = 0; i < sources.size(); ++i) {
        AudioSource* source = sources[i];
        source->playOnAwake = false;
        source->stop();
        if (i == 0) {
            _bgmSource = source;
            source->setLoop(true);
            source->setVolume(PrefUtils::loadSettingBgm());
        } else {
            _seSourceList.push_back(source);
            source->setVolume(PrefUtils::loadSettingSe());
        }
    }

    const Resources& resources = Resources::instance();
    for (const std::string& name : resources.list(BGM_PATH, ResourceKind::Audio)) _bgmDic[name] = name;
    // Effects are decoded when first played: start-up waits for none of them.
    if (world().subsystem<AudioSystem>().device())
        for (const std::string& name : resources.list(SE_PATH, ResourceKind::Audio)) _seDic[name] = nullptr;

    // The fade-out runs frame by frame; a platform that sleeps while idle must keep frames coming.
    world().subsystem<FrameDemand>().addSource(*this, [this] { return _isFadeOut; });
}

void AudioManager::onDestroy() {
    // A duplicate being destroyed must not unregister the manager that is in use.
    if (cache().get() == this) cache().reset();
}

void AudioManager::PlaySE(const std::string& seName, float delay) {
    auto clip = _seDic.find(seName);
    // A null clip means listed but not decoded yet; the result is kept, so later requests skip the
    // loading.
    if (clip != _seDic.end() && !clip->second) {
        if (AudioDevice* device = world().subsystem<AudioSystem>().device())
            clip->second = device->loadClip(std::string(SE_PATH) + "/" + seName);
        if (!clip->second) _seDic.erase(clip);  // cannot be decoded: as if it were not there
    }
    // Looked up afresh, because the erase above makes the iterator invalid.
    if (!_seDic.contains(seName)) {
        LogUtils::error("{}not exist", seName);
        return;
    }
    _nextSEName = seName;
    invoke(delay, [this] { DelayPlaySE(); });
}

void AudioManager::DelayPlaySE() {
    const auto clip = _seDic.find(_nextSEName);
    if (clip == _seDic.end()) return;
    for (AudioSource* source : _seSourceList)
        if (!source->isPlaying()) {
            source->setClip(clip->second);
            source->play();
            return;
        }
}

void AudioManager::PlayBGM(const std::string& bgmName, float fadeSpeedRate, bool loop) {
    if (!_bgmDic.contains(bgmName)) {
        LogUtils::error("{}not bgm", bgmName);
        return;
    }
    _nowBGMName = bgmName;
    if (!_bgmSource) return;
    if (!_bgmSource->isPlaying()) {
        // Forgets any waiting track, so that a later plain fade-out does not start it.
        _nextBGMName.clear();
        _bgmSource->load(std::string(BGM_PATH) + "/" + bgmName);
        _bgmSource->setLoop(loop);
        _bgmSource->play();
    } else if (_bgmSource->clipName() != bgmName) {
        _bgmFadeSpeedRate = fadeSpeedRate;
        _nextBGMName = bgmName;
        _isFadeOut = true;
    }
}

void AudioManager::StopBGM() {
    if (_bgmSource) _bgmSource->stop();
    _nowBGMName.clear();
}

void AudioManager::FadeOutBGM(float fadeSpeedRate) {
    _bgmFadeSpeedRate = fadeSpeedRate;
    _isFadeOut = true;
}

void AudioManager::ChangeVolume(float BGMVolume, float SEVolume) {
    // Only the sources change, nothing is stored; a running fade goes on from the volume set here.
    if (_bgmSource) _bgmSource->setVolume(BGMVolume);
    for (AudioSource* source : _seSourceList) source->setVolume(SEVolume);
}

void AudioManager::update(float dt) {
    if (!_isFadeOut || !_bgmSource) return;
    // At rate 0.9 a volume of 0.45 takes half a second to reach zero.
    _bgmSource->setVolume(_bgmSource->volume() - dt * _bgmFadeSpeedRate);
    if (_bgmSource->volume() > 0) return;
    // Stopped before the volume is restored, or the old track would jump back to its stored
    // loudness.
    _bgmSource->stop();
    _bgmSource->setVolume(PrefUtils::loadSettingBgm());
    _isFadeOut = false;
    // A copy: starting the track empties _nextBGMName.
    if (const std::string next = _nextBGMName; !next.empty()) PlayBGM(next, BGM_FADE_SPEED_RATE_HIGH, true);
}

}  // namespace corvane
