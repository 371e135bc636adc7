// The start-up table load, GameManager::load(), on the shipped content of each offered language
// (with the index and picture tables once the scenario director is linked in).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/resources/Resources.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {
namespace {

const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path().parent_path() / "content";

void BM_GameManagerLoad(benchmark::State& state) {
    const auto lang = GameDefine::LANG_LIST[static_cast<std::size_t>(state.range(0))];
    PreferenceStore store;
    PreferenceStore::install(&store);
    const LogLevel threshold = Log::threshold();
    Log::setThreshold(LogLevel::None);  // a missing table is logged on every load
    Resources::instance().setContentRoot(kContent);
    LangUtils::applyScenarioLang(lang);
    for (auto _ : state) {
        GameManager::loaded = false;
        GameManager::load();
        benchmark::DoNotOptimize(GameManager::listItem.size());
    }
    state.SetLabel(std::string(LangUtils::languageName(lang)) + ": " + std::to_string(GameManager::listItem.size()) +
                   " items, " + std::to_string(GameManager::listCommonEvent.size()) + " common events, " +
                   std::to_string(GameManager::listDead.size()) + " dead ends");
    GameManager::resetState();
    Log::setThreshold(threshold);
    PreferenceStore::install(nullptr);
}
BENCHMARK(BM_GameManagerLoad)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane
