// The game side of the start-up and idle measurements, on the offscreen driver at the reference
// size, with the backend tests' scene (picture render texture, lights, mask, three scripts):
//   --prepare DIR            writes the scene's art and font manifest into DIR (not timed)
//   --first-frame NS DIR     prints milliseconds from NS (CLOCK_REALTIME nanoseconds, taken by the
//                            launcher just before starting this program) to the first presented frame
//   --idle SECONDS DIR       runs the frame loop with nothing animating for SECONDS of wall time and
//                            prints the share of one core used and the peak resident memory
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include <sys/resource.h>

#include "backends/sdl/app/SdlApp.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/Resources.hpp"
#include "golden_scene.hpp"
#include "test_art.hpp"

using namespace corvane;

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto s = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return s(usage.ru_utime) + s(usage.ru_stime);
}

long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double wallSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

std::unique_ptr<sdl::SdlApp> openApp(const Resources& resources) {
    sdl::SdlAppOptions options;
    options.window.offscreen = true;
    options.window.size = {640, 1136};
    return sdl::SdlApp::open(options, resources);
}

int usage() {
    std::fprintf(stderr, "usage: render_probe_scene --prepare DIR | --first-frame NS DIR | --idle SECONDS DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    std::string mode = argv[1];
    if (mode == "--prepare") {
        test::writeTestContent(argv[2]);
        return 0;
    }
    if (argc < 4) return usage();
    Log::setThreshold(LogLevel::Warning);
    Resources resources(argv[3]);
    auto app = openApp(resources);

    if (!app) return 1;
    World world;
    test::buildGoldenScene(world);
    app->attach(world);

    if (mode == "--first-frame") {
        long long start = std::atoll(argv[2]);
        app->stepFrame(1.0 / 60);
        glFinish();
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("%.3f\n", (now.tv_sec * 1e9 + now.tv_nsec - static_cast<double>(start)) / 1e6);
        std::fflush(stdout);
        std::_Exit(0);
    }
    if (mode == "--idle") {
        double seconds = std::atof(argv[2]);
        // Until the particles of the scene's burst have died, then nothing animates.
        for (int i = 0; i < 600 && (i == 0 || app->worldNeedsFrames()); ++i) app->stepFrame(1.0 / 60);
        if (app->worldNeedsFrames()) {
            std::fprintf(stderr, "the test scene keeps animating; nothing to measure\n");
            return 1;
        }
        double cpu0 = cpuSeconds(), wall0 = wallSeconds();
        int frames = 0;
        while (wallSeconds() - wall0 < seconds) {
            app->runFrame();
            ++frames;
        }
        double cpu = cpuSeconds() - cpu0, wall = wallSeconds() - wall0;
        std::printf("idle: %.2f%% of one core over %.1f s (%d frames); peak resident memory %.1f MiB\n",
                    100 * cpu / wall, wall, frames, peakResidentKiB() / 1024.0);
        return 0;
    }
    return usage();
}
