// The whole game, measured two ways. PlaythroughDay1Solved plays tests/playthrough/day1_solved
// in this process on the fixed clock, headless, and reports how many simulated seconds pass per
// second of CPU. StartToTitleFrame launches the game executable in its window on the offscreen
// driver with a script that ends on the title's first presented frame, and reports the wall time
// from launch to exit and the child's peak resident memory. Each runs once: the game keeps its
// state in statics, so one session per process.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "app/corvane/GameSession.hpp"
#include "app/corvane/script/GameScriptHost.hpp"
#include "app/corvane/script/ScriptRunner.hpp"
#include "backends/headless/NullAudioDevice.hpp"
#include "backends/headless/NullRenderer.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/resources/Resources.hpp"

namespace corvane {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(__FILE__).parent_path().parent_path();

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

fs::path scratchFolder(const char* name) {
    fs::path dir = fs::temp_directory_path() / (std::string("corvane-bench-") + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void PlaythroughDay1Solved(benchmark::State& state) {
    auto parsed = script::load(kSource / "tests/playthrough/day1_solved.txt");
    if (!std::holds_alternative<std::vector<script::Command>>(parsed)) {
        state.SkipWithError("the playthrough does not parse");
        return;
    }
    const auto& commands = std::get<std::vector<script::Command>>(parsed);
    const fs::path data = scratchFolder("playthrough");
    Log::setThreshold(LogLevel::Error);

    for (auto _ : state) {
        app::Options options;
        options.headless = true;
        options.dataDir = data;
        options.lang = "english";
        NullAudioDevice silence(Resources::instance());
        auto session = app::GameSession::open(options, silence);
        if (!session) {
            state.SkipWithError("no game session");
            break;
        }
        NullRenderer renderer;
        session->world().subsystem<RenderSystem>().attach(&renderer);
        script::GameScriptHost host(session->world(), nullptr);
        host.useReferences(kSource / "tests/playthrough", false);
        session->loadStartScene();
        const double cpu0 = cpuSeconds();
        const script::RunResult result = script::run(commands, host);
        const double cpu = cpuSeconds() - cpu0;
        if (!result.ok) {
            state.SkipWithError(("line " + std::to_string(result.line) + ": " + result.message).c_str());
            break;
        }
        const double simulated = session->world().time().unscaledTime;
        state.counters["simulated_s"] = simulated;
        state.counters["cpu_s"] = cpu;
        state.counters["simulated_s_per_cpu_s"] = simulated / cpu;
    }
    fs::remove_all(data);
}
BENCHMARK(PlaythroughDay1Solved)->Iterations(1)->Unit(benchmark::kMillisecond);

void StartToTitleFrame(benchmark::State& state) {
    const fs::path dir = scratchFolder("start");
    const fs::path script = dir / "to_title.txt";
    // One frame after the title has loaded has been drawn and presented.
    std::ofstream(script) << "until scene TitleScene 30\nwait 0.02\n";
    const std::string game = CORVANE_GAME_EXECUTABLE;

    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            const std::string dataDir = (dir / "data").string();
            execl(game.c_str(), game.c_str(), "--script", script.c_str(), "--data-dir", dataDir.c_str(), "--lang",
                  "english", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not reach the title");
            break;
        }
        state.SetIterationTime(ms / 1000);
        state.counters["launch_to_title_frame_ms"] = ms;
        state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    fs::remove_all(dir);
}
BENCHMARK(StartToTitleFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
