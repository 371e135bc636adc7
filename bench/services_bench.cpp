// The main thread's share of a play-record upload: building the record from the saved progress
// and handing it to the services worker. The worker answers at once here (a stub transport), so
// the figure is the game's own cost, not the network's; completions are drained outside timing.
#include <benchmark/benchmark.h>

#include "engine/core/World.hpp"
#include "engine/platform/testing/TestPlatform.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/services/OnlineServices.hpp"
#include "game/services/RestObjectStore.hpp"
#include "game/services/ServerUtils.hpp"

namespace corvane {
namespace {

class InstantServer : public HttpTransport {
public:
    HttpResponse perform(const HttpRequest&) override {
        HttpResponse r;
        r.status = 200;
        r.body = R"({"updatedAt":"2024-01-01T00:00:00.000Z"})";
        return r;
    }
    void cancel() override {}
};

void BM_PostUserRecord(benchmark::State& state) {
    TestPlatform platform;
    PreferenceStore prefs;
    Platform::install(&platform);
    PreferenceStore::install(&prefs);
    PrefUtils::saveUserId("Bench00001");
    PrefUtils::savePushToken("bench-token");
    PrefUtils::savePlayCnt(42);
    {
        World world;
        RestEndpoint endpoint;
        endpoint.serverUrl = "https://backend.test/parse";
        endpoint.applicationId = "bench-app";
        endpoint.restKey = "bench-key";
        OnlineServices& services = world.subsystem<OnlineServices>();
        services.useStore(
            std::make_unique<RestObjectStore>(endpoint, std::make_unique<InstantServer>(), services.mainThreadPost()));
        int sinceDrain = 0;
        for (auto _ : state) {
            ServerUtils::postUserRecord();
            if (++sinceDrain == 256) {
                state.PauseTiming();
                world.step(1.0 / 60.0);
                sinceDrain = 0;
                state.ResumeTiming();
            }
        }
        world.step(1.0 / 60.0);
    }
    PreferenceStore::install(nullptr);
    Platform::install(nullptr);
}
BENCHMARK(BM_PostUserRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane
