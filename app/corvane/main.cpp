// The game executable: the game in a window, or a playthrough script run headless on the fixed clock.
#include <chrono>
#include <cstdio>

#include "app/corvane/GameSession.hpp"
#include "app/corvane/Options.hpp"
#include "app/corvane/script/GameScriptHost.hpp"
#include "backends/headless/NullAudioDevice.hpp"
#include "backends/headless/NullRenderer.hpp"
#include "backends/sdl/app/SdlApp.hpp"
#include "backends/sdl/audio/MixerAudioDevice.hpp"
#include "engine/core/Random.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/resources/Resources.hpp"

using namespace corvane;

namespace {

std::optional<std::vector<script::Command>> readScript(const std::filesystem::path& file) {
    auto loaded = script::load(file);
    if (auto* e = std::get_if<script::ParseError>(&loaded)) {
        std::fprintf(stderr, "%s:%d: %s\n", e->file.c_str(), e->line, e->message.c_str());
        return std::nullopt;
    }
    return std::get<std::vector<script::Command>>(loaded);
}

bool wantsScreenshots(const std::vector<script::Command>& commands) {
    for (const auto& c : commands)
        if (c.verb == "screenshot") return true;
    return false;
}

int runScript(app::GameSession& session, const std::vector<script::Command>& commands, Renderer* renderer,
              const app::Options& options) {
    const std::filesystem::path& file = options.script;
    script::GameScriptHost host(session.world(), renderer);
    // References lie beside the script that is run (an included part's too).
    host.useReferences(file.parent_path(), options.updateReferences);
    script::RunResult result = script::run(commands, host);
    if (!result.ok) {
        std::fprintf(stderr, "%s:%d: %s\n", result.file.c_str(), result.line, result.message.c_str());
        return 1;
    }
    std::printf("%s: passed (%.1f s of game time)\n", file.c_str(), session.world().time().unscaledTime);
    return 0;
}

int runHeadless(const app::Options& options) {
    auto commands = readScript(options.script);
    if (!commands) return 2;
    // Declared before the session, so that it outlives the world's audio sources.
    NullAudioDevice silence(Resources::instance());
    auto session = app::GameSession::open(options, silence);
    if (!session) return 1;
    World& world = session->world();

    // Screenshots render through the offscreen driver; frames between them render nothing, so a
    // long playthrough costs no drawing.
    std::unique_ptr<sdl::SdlApp> offscreen;
    NullRenderer nullRenderer;
    if (wantsScreenshots(*commands)) {
        sdl::SdlAppOptions sdlOptions;
        sdlOptions.window.offscreen = true;
        sdlOptions.window.size = RenderSystem::kReferenceScreenSize;
        offscreen = sdl::SdlApp::open(sdlOptions, Resources::instance());
        if (!offscreen) return 1;
        offscreen->attach(world);
    }
    world.subsystem<RenderSystem>().attach(&nullRenderer);
    Renderer* renderer = offscreen ? &offscreen->renderer() : nullptr;
    if (renderer)
        session->platform().screenCapture().setWriter([renderer, &world](const std::filesystem::path& file) {
            renderer->render(world);
            return renderer->capture(file);
        });
    session->loadStartScene();
    return runScript(*session, *commands, renderer, options);
}

int runWindowed(const app::Options& options) {
    std::optional<std::vector<script::Command>> commands;
    if (!options.script.empty()) {
        commands = readScript(options.script);
        if (!commands) return 2;
    }
    // The window first, so that the player sees it at once; it reads no content until it draws.
    sdl::SdlAppOptions sdlOptions;
    sdlOptions.window.size = options.window;
    sdlOptions.window.fullscreen = options.fullscreen;
    auto window = sdl::SdlApp::open(sdlOptions, Resources::instance());
    if (!window) return 1;
    // The speakers, or silence where there are none; declared before the session, so that they
    // outlive the world's audio sources.
    std::unique_ptr<AudioDevice> speakers = sdl::MixerAudioDevice::open(Resources::instance());
    if (!speakers) speakers = std::make_unique<NullAudioDevice>(Resources::instance());
    auto session = app::GameSession::open(options, *speakers);
    if (!session) return 1;
    window->attach(session->world());
    window->provideScreenCapture(session->platform().screenCapture());
    window->provideClipboard(session->platform().clipboard());
    session->loadStartScene();
    int result = 0;
    if (commands) {
        result = runScript(*session, *commands, &window->renderer(), options);
    } else {
        // Play differs from run to run; scripts keep the fixed seed so that they repeat.
        Random::seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
        window->run();
    }
    window->detach();  // the window outlives the session's world
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    app::ParseResult parsed = app::parseOptions({argv + 1, argv + argc});
    if (!parsed.options) {
        std::fprintf(stderr, "corvane: %s\n%s", parsed.error.c_str(), app::usage().c_str());
        return 2;
    }
    const app::Options& options = *parsed.options;
    if (options.help) {
        std::printf("%s", app::usage().c_str());
        return 0;
    }
    return options.headless ? runHeadless(options) : runWindowed(options);
}
