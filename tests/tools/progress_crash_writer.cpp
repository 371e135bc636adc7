// The child of the progress kill test: the game's own save operations, made inside frames of a
// world that flushes at the end of each frame, as play makes them. After each frame it reports the
// step that frame saved, until the test kills it.
//
//   progress_crash_writer FILE    steps from the stored one + 1, one per frame, forever
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceFlusher.hpp"
#include "tools/progress_crash_steps.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: progress_crash_writer FILE\n");
        return 2;
    }
    corvane::Log::setThreshold(corvane::LogLevel::Error);
    corvane::PreferenceStore store{std::filesystem::path(argv[1])};
    corvane::PreferenceStore::install(&store);
    corvane::World world;
    world.subsystem<corvane::PreferenceFlusher>();
    for (int step = corvane::progresstest::storedStep();;) {
        world.post([n = ++step] { corvane::progresstest::saveStep(n); });
        world.step(1.0 / 60.0);
        if (store.hasPendingChanges()) return 1;
        std::string line = std::to_string(step) + "\n";
        // Unbuffered, so that a report the test reads is never older than what the child did.
        if (write(STDOUT_FILENO, line.data(), line.size()) < 0) return 3;
    }
}
