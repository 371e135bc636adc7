/*
 * Keeps one process-wide platform pointer, which install overwrites and current reads again on
 * each call.
 */
#include "engine/platform/Platform.hpp"

#include "engine/log/Log.hpp"
#include "engine/platform/testing/TestPlatform.hpp"

namespace corvane {
namespace {

Platform*& installed() {
    static Platform* platform = nullptr;
    return platform;
}

}  // namespace

Platform& Platform::current() {
    if (Platform* p = installed()) return *p;
    // Built on the first call that finds nothing installed, then reused, so what it records
    // carries over between such calls.
    static TestPlatform fallback;
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::warning("platform: none installed; using the recording test platform");
    }
    return fallback;
}

void Platform::install(Platform* platform) { installed() = platform; }

}  // namespace corvane
