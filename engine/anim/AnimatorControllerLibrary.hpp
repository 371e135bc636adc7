// The animator controllers of a world by resource path, parsed once and shared by every animator
// that names them. The text comes from the content's resources (or the source a test installs);
// a controller can also be added directly.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.hpp"
#include "engine/core/World.hpp"

namespace corvane {

class AnimatorControllerLibrary : public Subsystem {
public:
    // The text of the resource at `path`, or none when there is none.
    using TextSource = std::function<std::optional<std::string>(std::string_view path)>;

    explicit AnimatorControllerLibrary(World&) {}

    void setTextSource(TextSource source) { source_ = std::move(source); }
    void add(std::string path, std::shared_ptr<const AnimatorController> controller);
    // The controller at `path`; none (logged once per path) when it is missing or does not parse.
    std::shared_ptr<const AnimatorController> get(std::string_view path);

private:
    TextSource source_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache_;  // null: failed
};

}  // namespace corvane
