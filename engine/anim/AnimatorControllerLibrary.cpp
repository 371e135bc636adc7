/*
 * Keeps one controller per path: get() loads and parses on the first request and answers from the
 * map afterwards, while add() stores or replaces an entry directly.
 */
#include "engine/anim/AnimatorControllerLibrary.hpp"

#include "engine/log/Log.hpp"
#include "engine/resources/Resources.hpp"

namespace corvane {

void AnimatorControllerLibrary::add(std::string path, std::shared_ptr<const AnimatorController> controller) {
    cache_[std::move(path)] = std::move(controller);
}

std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::get(std::string_view path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    std::shared_ptr<const AnimatorController> controller;
    std::optional<std::string> text = source_ ? source_(path) : Resources::instance().loadText(path);
    if (!text)
        Log::error("animator controller \"{}\" not found", path);
    else
        controller = AnimatorController::parse(std::move(*text), std::string(path));
    // A null result is stored too, so a failed path is not read and logged again on each request.
    cache_.emplace(std::string(path), controller);
    return controller;
}

}  // namespace corvane
