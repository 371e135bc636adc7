// Everything the game needs before its first scene: the content root, the platform services, the
// saved progress, the world with its scene source, and the start-up routine.
#pragma once

#include <memory>

#include "app/corvane/Options.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/desktop/DesktopPlatform.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane::app {

// The language an option names: "english" (a language file name) or "ENGLISH" (a member name).
std::optional<LangUtils::LANGUAGE> languageFromOption(const std::string& name);

class GameSession {
public:
    // None, after logging why, when the content or the data folder cannot be used. The world plays
    // its sounds on `audio` (which must outlive the session), attached before the start-up routine
    // makes the audio manager.
    static std::unique_ptr<GameSession> open(const Options& options, AudioDevice& audio);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    World& world() { return *world_; }
    DesktopPlatform& platform() { return *platform_; }

    // The scene the game opens on.
    static constexpr const char* START_SCENE = "InitScene";
    bool loadStartScene();

private:
    GameSession() = default;

    std::unique_ptr<DesktopPlatform> platform_;
    std::unique_ptr<World> world_;
};

}  // namespace corvane::app
