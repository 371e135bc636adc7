/*
 * Holds one unowned watcher pointer, null while nobody watches; setting another replaces it.
 */
#include "game/main/PlayTrace.hpp"

namespace corvane::PlayTrace {

namespace {

PlayWatcher* current = nullptr;

}  // namespace

void watch(PlayWatcher* watcher) { current = watcher; }
PlayWatcher* watcher() { return current; }

}  // namespace corvane::PlayTrace
