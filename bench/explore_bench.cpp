// The explorer as its users run it, a whole process each time: ExploreDay1 explores both rounds of
// day 1 and reports the states explored per CPU second (the explorer and every process it forks);
// ExplorePack explores every chapter of the pack and reports its wall and CPU time. Each iteration
// also launches a bare program (/bin/true) and reports the explorer's CPU as a multiple of it, so
// runs on busy and idle machines compare. Repeated; the median and spread are reported.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace corvane {
namespace {

namespace fs = std::filesystem;

struct Run {
    bool ok = false;
    double wallSeconds = 0;
    double cpuSeconds = 0;  // user and system, of the process and all it waited for
};

Run launch(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Run r;
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.cpuSeconds =
        usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    // 1: the explorer found something unreached; it still explored.
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) <= 1;
    return r;
}

int statesIn(const fs::path& report) {
    std::ifstream in(report);
    const nlohmann::json chapters = nlohmann::json::parse(in, nullptr, false);
    int states = 0;
    if (chapters.is_array())
        for (const auto& c : chapters) states += c.value("states", 0);
    return states;
}

void explore(benchmark::State& state, const std::vector<std::string>& chapters) {
    const fs::path out = fs::temp_directory_path() / ("corvane-bench-explore-" + std::to_string(getpid()));
    std::vector<std::string> argv = {CORVANE_EXPLORE_EXECUTABLE, "--out", out.string(), "--budget", "600"};
    argv.insert(argv.end(), chapters.begin(), chapters.end());
    for (auto _ : state) {
        const Run bare = launch({"/bin/true"});
        const Run run = launch(argv);
        if (!run.ok || !bare.ok) {
            state.SkipWithError("the explorer did not run");
            break;
        }
        const int states = statesIn(out / "report.json");
        state.SetIterationTime(run.wallSeconds);
        state.counters["states"] = states;
        state.counters["wall_s"] = run.wallSeconds;
        state.counters["cpu_s"] = run.cpuSeconds;
        state.counters["states_per_cpu_s"] = states / run.cpuSeconds;
        state.counters["cpu_vs_bare_program"] = run.cpuSeconds / std::max(bare.cpuSeconds, 1e-4);
    }
    fs::remove_all(out);
}

void ExploreDay1(benchmark::State& state) { explore(state, {"--chapter", "1", "1", "--chapter", "1", "2"}); }
BENCHMARK(ExploreDay1)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);

void ExplorePack(benchmark::State& state) { explore(state, {}); }
BENCHMARK(ExplorePack)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace corvane
