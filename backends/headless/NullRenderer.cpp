/*
 * Answers a capture request with a warning and false, leaving the given path untouched.
 */
#include "backends/headless/NullRenderer.hpp"

#include "engine/log/Log.hpp"

namespace corvane {

bool NullRenderer::capture(const std::filesystem::path& pngFile) {
    Log::warning("capture to \"{}\" skipped: the headless renderer draws no pixels", pngFile.string());
    return false;
}

}  // namespace corvane
