// The child of the preference store's crash test. It rewrites a fixed set of keys with one
// generation number at a time and flushes, reporting each generation on stdout once its flush has
// returned, until the test kills it.
//
//   prefs_crash_writer FILE loop       generations from the stored one + 1, forever
//   prefs_crash_writer FILE unflushed  flush generation 1, write generation 2 unflushed, wait
#include <unistd.h>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/log/Log.hpp"
#include "tools/prefs_crash_generation.hpp"

namespace {

void report(const std::string& line) {
    std::string text = line + "\n";
    // Unbuffered, so that a report the test reads is never older than what the child did.
    if (write(STDOUT_FILENO, text.data(), text.size()) < 0) _exit(3);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: prefs_crash_writer FILE loop|unflushed\n");
        return 2;
    }
    corvane::Log::setThreshold(corvane::LogLevel::Error);
    corvane::PreferenceStore store{std::filesystem::path(argv[1])};
    std::string_view mode = argv[2];
    if (mode == "unflushed") {
        corvane::crashtest::writeGeneration(store, 1);
        if (!store.flush()) return 1;
        corvane::crashtest::writeGeneration(store, 2);
        report("ready");
        for (;;) pause();
    }
    int generation = corvane::crashtest::storedGeneration(store);
    for (;;) {
        corvane::crashtest::writeGeneration(store, ++generation);
        if (!store.flush()) return 1;
        report(std::to_string(generation));
    }
}
