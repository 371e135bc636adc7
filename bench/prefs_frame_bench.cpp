// What saving progress costs a frame: one frame of a world with the end-of-frame flush of the
// preference store on a real file, with and without a save in it. The save writes what a story
// step does (day, end scenario, an item, a counter); the frame without one is the baseline the
// saving frame is read against. Real time over the whole process, since the commit waits on disk.
#include <benchmark/benchmark.h>

#include "engine/core/World.hpp"
#include "engine/prefs/PreferenceFlusher.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "game/core/PrefUtils.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {
namespace {

void runFrames(benchmark::State& state, bool save) {
    ScratchDir dir;
    PreferenceStore store(dir / "preferences.sqlite");
    PreferenceStore::install(&store);
    {
        World world;
        world.subsystem<PreferenceFlusher>();
        int step = 0;
        for (auto _ : state) {
            if (save) {
                world.post([n = ++step] {
                    PrefUtils::saveDay(n % 8 + 1);
                    PrefUtils::saveEndScenario("scenario_" + std::to_string(n));
                    PrefUtils::saveItemHave("item_" + std::to_string(n % 40), true);
                    PrefUtils::saveDeadCnt(n);
                });
            }
            world.step(1.0 / 60.0);
        }
    }
    PreferenceStore::install(nullptr);
}

void BM_FrameWithoutSave(benchmark::State& state) { runFrames(state, false); }
void BM_FrameThatSaves(benchmark::State& state) { runFrames(state, true); }

BENCHMARK(BM_FrameWithoutSave)->UseRealTime()->MeasureProcessCPUTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameThatSaves)->UseRealTime()->MeasureProcessCPUTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace corvane
