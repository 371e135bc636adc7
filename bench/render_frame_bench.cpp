// CPU time of one frame of the busy test scene (bench/scenes) on the real renderer (offscreen
// driver, reference size, Mesa's llvmpipe, so "GPU" work is CPU work on its own threads). Reports the median
// and the 99th percentile of the frame times as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <vector>

#include <SDL.h>

#include "backends/sdl/app/SdlApp.hpp"
#include "bench/scenes/busy_scene.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/Resources.hpp"
#include "test_art.hpp"

namespace corvane {
namespace {

// The whole process: llvmpipe's threads do most of a frame's work.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double wallMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double percentile(std::vector<double> values, int p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<size_t>(p) / 100)];
}

// CPU time of the frame in every thread of the process (update, tweens, render lists, GL calls and
// llvmpipe's rasterising) as cpu_*, and the wall time until llvmpipe has finished it as wall_*.
void BM_RenderBusyFrame(benchmark::State& state) {
    Log::setThreshold(LogLevel::Error);
    auto content = std::filesystem::temp_directory_path() / ("corvane_render_bench_" + std::to_string(getpid()));
    test::writeTestContent(content);
    Resources resources(content);
    sdl::SdlAppOptions options;
    options.window.offscreen = true;
    options.window.size = {640, 1136};
    auto app = sdl::SdlApp::open(options, resources);
    if (!app) {
        state.SkipWithError("no offscreen GL 3.3 context");
        return;
    }
    {
        World world;
        bench::buildBusyScene(world);
        app->attach(world);
        for (int i = 0; i < 30; ++i) app->stepFrame(1.0 / 60);  // glyphs and textures loaded
        glFinish();
        std::vector<double> cpu, wall;
        for (auto _ : state) {
            double c0 = processCpuMs(), w0 = wallMs();
            app->stepFrame(1.0 / 60);
            glFinish();  // llvmpipe rasterises on worker threads; the frame is done only now
            cpu.push_back(processCpuMs() - c0);
            wall.push_back(wallMs() - w0);
        }
        state.counters["cpu_median_ms"] = percentile(cpu, 50);
        state.counters["cpu_p99_ms"] = percentile(cpu, 99);
        state.counters["wall_median_ms"] = percentile(wall, 50);
        state.counters["wall_p99_ms"] = percentile(wall, 99);
        state.counters["draw_calls"] = app->renderer().drawCalls();
        app->detach();
    }
    app.reset();
    std::filesystem::remove_all(content);
}
BENCHMARK(BM_RenderBusyFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace corvane
