// Progress saved by play is on disk once the frame that saved it has ended: a child plays save
// steps frame by frame and is killed at random moments; every step it reported before the kill is
// found whole on the next start, and nothing of a later step is half there.
// ./test kills it 30 times; the long run sets CORVANE_PROGRESS_KILLS (300 or more).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "tools/KilledChild.hpp"
#include "tools/ScratchDir.hpp"
#include "tools/progress_crash_steps.hpp"

namespace corvane {
namespace {

int killCount() {
    const char* set = std::getenv("CORVANE_PROGRESS_KILLS");
    return set && std::atoi(set) > 0 ? std::atoi(set) : 30;
}

TEST(ProgressKillTest, AKillAfterAFrameThatSavedNeverLosesWhatItSaved) {
    const int kills = killCount();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 6000);
    ScratchDir dir;
    const std::filesystem::path file = dir / "preferences.sqlite";

    int previous = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1));
        KilledChild child({CORVANE_PROGRESS_CRASH_WRITER, file.string()});
        std::string first = child.nextLine();
        ASSERT_FALSE(first.empty()) << "the writer reported no frame";
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        std::vector<std::string> rest = child.kill();
        int lastReported = std::stoi(rest.empty() ? first : rest.back());

        LogCapture log;
        PreferenceStore store(file);
        PreferenceStore::install(&store);
        ASSERT_EQ(store.file(), file);
        for (const auto& line : log.lines()) EXPECT_LT(line.level, LogLevel::Warning) << line.text;
        int stored = progresstest::storedStep();
        // The frame being committed when the kill came may or may not have reached the disk.
        EXPECT_GE(stored, lastReported);
        EXPECT_LE(stored, lastReported + 1);
        EXPECT_GT(stored, previous);
        EXPECT_EQ(progresstest::missing(stored), "");
        PreferenceStore::install(nullptr);
        if (::testing::Test::HasFailure()) return;
        previous = stored;
    }
    std::printf("progress kill test: %d kills, last step %d\n", kills, previous);
}

}  // namespace
}  // namespace corvane
