// The cut player's own cost: a 10,000-cut automatic list of lines, sounds and immediate events
// played in one call on the fixed clock, in the main scene of the test fixtures. Reported per cut.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backends/headless/NullAudioDevice.hpp"
#include "backends/headless/NullRenderer.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/testing/TestPlatform.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/main/MainController.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/util/FadeManager.hpp"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Taken from the compiler's path of this file, so the source tree must still be there when the
// benchmark runs.
const fs::path kSource = fs::path(__FILE__).parent_path().parent_path();
constexpr int kCuts = 10000;

// The fixtures' scene and tables with one shipped sound as "Knock", in a folder of their own.
fs::path contentFolder() {
    const fs::path root = fs::temp_directory_path() / "corvane-cut-player-bench";
    // Clears what a run that ended early left behind; copy_file below would throw on an existing
    // Knock.wav.
    fs::remove_all(root);
    // The second tree goes over the first, so its file wins where both have one.
    for (const char* tree : {"tests/game/fixtures/main/content", "tests/game/fixtures/cutplayer/content"})
        fs::copy(kSource / tree, root, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::create_directories(root / "Audio/SE");
    fs::copy_file(kSource / "content/Audio/SE/blow.wav", root / "Audio/SE/Knock.wav");
    return root;
}

std::vector<CutInfoEntity> automaticList() {
    std::vector<CutInfoEntity> list;
    list.reserve(kCuts + 1);
    // With i from 0 to 9,999 this makes 3,334 lines, 3,333 sounds and 3,333 events.
    for (int i = 0; i < kCuts; ++i) {
        CutInfoEntity cut;
        switch (i % 3) {
            case 0: cut = CutInfoEntity("player_text", "Line " + std::to_string(i)); break;
            case 1: cut = CutInfoEntity("se", "Knock"); break;
            default: cut = CutInfoEntity("event", "unclearMsgPanel"); break;
        }
        cut.auto_ = "1";
        list.push_back(std::move(cut));
    }
    // Not marked auto_ here; it brings the list to the kCuts + 1 entries the benchmark checks for.
    list.emplace_back("player_text", "The end of the chain");
    return list;
}

void BM_AutomaticCutList(benchmark::State& state) {
    TestPlatform platform;
    PreferenceStore prefs;
    Platform::install(&platform);
    PreferenceStore::install(&prefs);
    const fs::path root = contentFolder();
    Resources::instance().setContentRoot(root);
    const LogLevel threshold = Log::threshold();
    Log::setThreshold(LogLevel::None);  // the fixtures lack the interface texts and fonts
    GameDefine::PATH_SCENARIO = "Scenario/";
    PrefUtils::saveDay(1);
    PrefUtils::saveRound(1);
    {
        // Declared before the world, the renderer and device are destroyed after it, and the block
        // ends the world while the platform, preferences and content folder are still in place.
        NullRenderer renderer({640, 1136});
        NullAudioDevice device;
        World world;
        world.subsystem<RenderSystem>().attach(&renderer);
        world.subsystem<AudioSystem>().attach(&device);
        FixedStepDriver driver(world);
        installSceneSource(world);
        GameObject* manager = world.createObject("Manager");
        world.keepAcrossLoads(manager);
        manager->addComponent<AudioManager>();
        manager->addComponent<FadeManager>();
        ScenarioDirector::reset();
        ScenarioDirector::init();
        world.loadSceneNow(MainController::SCENE_NAME);
        // Run untimed, so that the loaded scene's first frames stay out of the measure.
        driver.frames(2);
        MainController* mc = world.findObjectOfType<MainController>();
        const std::vector<CutInfoEntity> list = automaticList();
        for (auto _ : state) {
            mc->playCut(list, "");
            state.PauseTiming();
            // A chain that broke off early would pass for a fast one, so it is reported as an
            // error instead.
            if (mc->indexCutList != kCuts + 1) state.SkipWithError("the chain stopped early");
            // Emptied while the clock is paused, so that one pass's entries do not carry into the
            // next.
            GameManager::logList.clear();
            driver.frames(1);
            state.ResumeTiming();
        }
        // Seconds per cut: at 20 ms a pass the rate is 10,000 / 0.02 = 500,000 cuts a second,
        // which kInvert turns into 2 microseconds. The closing line is not counted.
        state.counters["per_cut"] =
            benchmark::Counter(kCuts, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        ScenarioDirector::reset();
    }
    Log::setThreshold(threshold);
    fs::remove_all(root);
    // Both installed pointers refer to locals of this function, so they are taken out before it
    // returns.
    PreferenceStore::install(nullptr);
    Platform::install(nullptr);
}
BENCHMARK(BM_AutomaticCutList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
