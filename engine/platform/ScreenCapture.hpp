// Screen capture to an image file in the data folder. The pixels belong to the renderer, so the
// renderer backend installs the writer; until one is installed a capture fails and is logged.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/platform/DataFolder.hpp"

namespace corvane {

class ScreenCapture {
public:
    // Writes the current frame as an image to `file`; false when it could not.
    using Writer = std::function<bool(const std::filesystem::path& file)>;

    explicit ScreenCapture(const DataFolder& folder) : folder_(folder) {}

    void setWriter(Writer writer) { writer_ = std::move(writer); }

    // Captures into `fileName` inside the data folder (e.g. "corvane_dead_image.png"); the file's
    // path, or none after logging why.
    std::optional<std::filesystem::path> capture(std::string_view fileName);

    // Where `capture(fileName)` writes, without capturing.
    std::filesystem::path pathFor(std::string_view fileName) const;

private:
    const DataFolder& folder_;
    Writer writer_;
};

}  // namespace corvane
