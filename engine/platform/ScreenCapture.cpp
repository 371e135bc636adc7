/*
 * Resolves a file name inside the data folder and has the installed writer produce the image
 * there. A path comes back only when the writer reports success.
 */
#include "engine/platform/ScreenCapture.hpp"

#include <string>

#include "engine/log/Log.hpp"

namespace corvane {

std::optional<std::filesystem::path> ScreenCapture::capture(std::string_view fileName) {
    // Checked before prepareFile, so a capture that cannot happen asks nothing of the data folder.
    if (!writer_) {
        Log::warning("screen capture: no renderer can capture yet; \"{}\" not written", fileName);
        return std::nullopt;
    }
    std::optional<std::filesystem::path> file = folder_.prepareFile(fileName);
    if (!file) return std::nullopt;
    if (!writer_(*file)) {
        Log::error("screen capture: the renderer could not write {}", file->string());
        return std::nullopt;
    }
    return file;
}

std::filesystem::path ScreenCapture::pathFor(std::string_view fileName) const {
    return folder_.root() / std::filesystem::path(std::string(fileName));
}

}  // namespace corvane
