// The game in its window on the offscreen driver (450 × 800, the game's own window size), taken
// to one screen on the fixed clock and then measured as a whole process, every thread counted
// (llvmpipe's and the mixer's too):
//   game_probe SCREEN frames N DATA_DIR   draws N frames back to back and prints the CPU and the
//                                         wall-clock milliseconds per presented frame
//   game_probe SCREEN wait SECONDS DATA_DIR
//                                         runs the game's own frame loop on the wall clock and
//                                         prints the share of one core, the presented frames a
//                                         second and the peak resident MiB
// SCREEN: title (waiting, its button pulsing), atelier (day 1, a message fully shown, its cursor
// pulsing and the girl in the picture breathing), roulette (the colour wheel open), files (the
// documents list from the title, where nothing animates) or busy (the benchmarks' busy test scene,
// without the game).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/resource.h>

#include "app/corvane/GameSession.hpp"
#include "app/corvane/script/GameScriptHost.hpp"
#include "app/corvane/script/ScriptRunner.hpp"
#include "backends/headless/NullAudioDevice.hpp"
#include "backends/headless/NullRenderer.hpp"
#include "backends/sdl/app/SdlApp.hpp"
#include "backends/sdl/audio/MixerAudioDevice.hpp"
#include "bench/scenes/busy_scene.hpp"
#include "bench/whole_process/swap_probe.h"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/resources/Resources.hpp"
#include "test_art.hpp"

using namespace corvane;
namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(__FILE__).parent_path().parent_path().parent_path();

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double wallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The solved day-1 playthrough, its parts read in place, up to and with the first line that begins
// with `last`, then `tail`; none when it does not load or has no such line.
std::optional<std::vector<script::Command>> day1Until(std::string_view last, const std::string& tail) {
    auto loaded = script::load(kSource / "tests/playthrough/day1_solved.txt");
    auto parsedTail = script::parse(tail);
    if (!std::holds_alternative<std::vector<script::Command>>(loaded) ||
        !std::holds_alternative<std::vector<script::Command>>(parsedTail))
        return std::nullopt;
    auto& commands = std::get<std::vector<script::Command>>(loaded);
    auto it = std::find_if(commands.begin(), commands.end(),
                           [last](const script::Command& c) { return c.source.starts_with(last); });
    if (it == commands.end()) return std::nullopt;
    commands.erase(it + 1, commands.end());
    auto& more = std::get<std::vector<script::Command>>(parsedTail);
    commands.insert(commands.end(), more.begin(), more.end());
    return commands;
}

std::optional<std::vector<script::Command>> scriptFor(const std::string& screen) {
    if (screen == "title") {
        auto parsed = script::parse("until scene TitleScene 20\nwait 4\n");
        return std::get<std::vector<script::Command>>(parsed);
    }
    if (screen == "files") {
        auto parsed = script::parse(
            "until scene TitleScene 20\nwait 4\npress Canvas/FilePromptButton\nuntil scene FileScene 3\nwait 2\n");
        return std::get<std::vector<script::Command>>(parsed);
    }
    // The line that asks the atelier message's second tap, and the drop of the apple.
    if (screen == "atelier") return day1Until("expect log row Cut/d01/r01/cut/cut_d01_03 3", "wait 3\n");
    if (screen == "roulette") return day1Until("drag apple HitGirlHand", "wait 1\n");
    return std::nullopt;
}

struct PerFrame {
    double cpuMs = 0, wallMs = 0;
};

// Draws and shows `frames` frames back to back; CPU and wall-clock milliseconds per presented frame.
PerFrame perFrame(sdl::SdlApp& app, int frames) {
    unsigned long long swaps0 = swapProbeStats()->swaps;
    double cpu0 = processCpuSeconds(), wall0 = wallSeconds();
    for (int i = 0; i < frames; ++i) {
        app.stepFrame(1.0 / 60);
        glFinish();
    }
    double cpu = processCpuSeconds() - cpu0, wall = wallSeconds() - wall0;
    auto swaps = static_cast<double>(swapProbeStats()->swaps - swaps0);
    if (swaps == 0) return {};
    return {cpu * 1e3 / swaps, wall * 1e3 / swaps};
}

void measure(sdl::SdlApp& app, const std::string& mode, double amount) {
    for (int i = 0; i < 30; ++i) app.stepFrame(1.0 / 60);  // textures and glyphs of the screen loaded
    glFinish();
    if (mode == "frames") {
        PerFrame cost = perFrame(app, static_cast<int>(amount));
        std::printf("cpu_ms_per_frame %.3f wall_ms_per_frame %.3f\n", cost.cpuMs, cost.wallMs);
        return;
    }
    unsigned long long swaps0 = swapProbeStats()->swaps;
    double cpu0 = processCpuSeconds(), wall0 = wallSeconds();
    while (wallSeconds() - wall0 < amount) app.runFrame();
    double wall = wallSeconds() - wall0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("cpu_percent %.3f fps %.2f peak_rss_mib %.1f\n", 100 * (processCpuSeconds() - cpu0) / wall,
                static_cast<double>(swapProbeStats()->swaps - swaps0) / wall,
                static_cast<double>(usage.ru_maxrss) / 1024);
}

std::unique_ptr<sdl::SdlApp> openWindow(const Resources& resources) {
    sdl::SdlAppOptions options;
    options.window.offscreen = true;
    return sdl::SdlApp::open(options, resources);
}

int runBusy(const std::string& mode, double amount, const fs::path& data) {
    test::writeTestContent(data / "content");
    Resources resources(data / "content");
    auto app = openWindow(resources);
    if (!app) return 1;
    World world;
    bench::buildBusyScene(world);
    app->attach(world);
    measure(*app, mode, amount);
    app->detach();
    return 0;
}

int runGame(const std::string& screen, const std::string& mode, double amount, const fs::path& data) {
    const std::optional<std::vector<script::Command>> commands = scriptFor(screen);
    if (!commands) return 2;
    // In the game's order: the window, the speakers, then the session.
    auto app = openWindow(Resources::instance());
    if (!app) return 1;
    std::unique_ptr<AudioDevice> speakers = sdl::MixerAudioDevice::open(Resources::instance());
    if (!speakers) speakers = std::make_unique<NullAudioDevice>(Resources::instance());
    app::Options options;
    options.dataDir = data;
    options.lang = "english";
    auto session = app::GameSession::open(options, *speakers);
    if (!session) return 1;
    // The way there is played without drawing (the window's fonts still measure the texts).
    app->attach(session->world());
    NullRenderer nothing;
    session->world().subsystem<RenderSystem>().attach(&nothing);
    session->loadStartScene();
    script::GameScriptHost host(session->world(), nullptr);
    script::RunResult reached = script::run(*commands, host);
    session->world().subsystem<RenderSystem>().attach(&app->renderer());
    if (!reached.ok) {
        std::fprintf(stderr, "game_probe: %s not reached: line %d: %s\n", screen.c_str(), reached.line,
                     reached.message.c_str());
        return 1;
    }
    measure(*app, mode, amount);
    app->detach();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: game_probe title|atelier|roulette|files|busy frames N|wait SECONDS DATA_DIR\n");
        return 2;
    }
    Log::setThreshold(LogLevel::Error);
    std::string screen = argv[1], mode = argv[2];
    double amount = std::atof(argv[3]);
    fs::path data = argv[4];
    fs::create_directories(data);
    return screen == "busy" ? runBusy(mode, amount, data) : runGame(screen, mode, amount, data);
}
