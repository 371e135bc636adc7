/*
 * Brings the game up in a fixed order: debug settings, log level, content root, platform,
 * preferences, language, then the world and its start-up routine. Several of these steps set
 * process-wide state, so a process should hold one session at a time. A step that cannot be done
 * ends the start with a null session, and the destructor undoes what a half-opened session has
 * installed.
 */
#include "app/corvane/GameSession.hpp"

#include "backends/net/CurlTransport.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/DebugDefine.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/front/RuntimeInitializer.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane::app {
std::optional<LangUtils::LANGUAGE> languageFromOption(const std::string& name) {
    // File names are tried first; a name that matches none of them is looked up as a member name.
    for (auto lang : {LangUtils::LANGUAGE::JAPANESE, LangUtils::LANGUAGE::ENGLISH, LangUtils::LANGUAGE::RUSSIAN,
                      LangUtils::LANGUAGE::KOREA, LangUtils::LANGUAGE::ZH_CN, LangUtils::LANGUAGE::ZH_TW})
        if (LangUtils::getLangFileName(lang) == name) return lang;
    return LangUtils::languageNamed(name);
}

std::unique_ptr<GameSession> GameSession::open(const Options& options, AudioDevice& audio) {
    for (const std::string& setting : options.debugSettings) {
        if (auto why = DebugDefine::applySetting(setting)) {
            Log::error("--debug {}: {}", setting, *why);
            return nullptr;
        }
    }
    // Read after the debug settings are applied, so that a setting which changes the level already
    // counts for the rest of the start.
    Log::setThreshold(DebugDefine::LOG_LEVEL);

    std::filesystem::path content =
        options.content.empty() ? std::filesystem::path(CORVANE_CONTENT_DIR) : options.content;
    if (!Resources::instance().setContentRoot(content)) return nullptr;

    std::unique_ptr<GameSession> s(new GameSession);
    DesktopEnvironment environment;
    s->platform_ = std::make_unique<DesktopPlatform>(
        DataFolder::resolve(environment, options.dataDir),
        [](const HttpTransportOptions& o) { return std::make_unique<CurlTransport>(o); });
    // The session owns the platform and hands out a plain pointer, which is why the destructor
    // installs null again.
    Platform::install(s->platform_.get());
    PreferenceStore::openInstance(s->platform_->dataFolder());

    if (!options.lang.empty()) {
        auto lang = languageFromOption(options.lang);
        if (!lang) {
            Log::error("--lang: no language \"{}\"", options.lang);
            return nullptr;
        }
        // Needs the preferences opened above, and comes before the start-up routine so that the
        // routine already finds the chosen language.
        PrefUtils::saveLang(*lang);
    }

    s->world_ = std::make_unique<World>();
    s->world_->subsystem<AudioSystem>().attach(&audio);
    installSceneSource(*s->world_);
    RuntimeInitializer::InitializeBeforeSceneLoad(*s->world_);
    return s;
}

GameSession::~GameSession() {
    // The world goes first, while the platform and the preferences still exist for objects that
    // use them as they are destroyed. The flush follows, so that it also writes what they saved
    // last.
    world_.reset();
    PreferenceStore::instance().flush();
    Platform::install(nullptr);
}

bool GameSession::loadStartScene() { return world_->loadSceneNow(START_SCENE); }

}  // namespace corvane::app
