// Helpers shared by the online-services tests: main-thread delivery through a test world, stepping
// that world until the background work has answered, and the real network client.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "backends/net/CurlTransport.hpp"
#include "engine/core/World.hpp"
#include "game/services/ObjectStore.hpp"
#include "game/services/RestEndpoint.hpp"

namespace corvane::testing {

inline MainThreadPost postTo(World& world) {
    return [&world](std::function<void()> fn) { world.post(std::move(fn)); };
}

// Steps `world` frame by frame until `done()` holds; false when `wallSeconds` pass first. The
// wait is real time because the store's worker thread is; frames stay fixed-length.
inline bool pumpUntil(World& world, const std::function<bool()>& done, double wallSeconds = 10) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        world.step(1.0 / 60.0);
    }
    return true;
}

// The transport the game's platform makes for `endpoint`.
inline std::unique_ptr<HttpTransport> curlFor(const RestEndpoint& endpoint) {
    return std::make_unique<CurlTransport>(transportOptions(endpoint));
}

}  // namespace corvane::testing
