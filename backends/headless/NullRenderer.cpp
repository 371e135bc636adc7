#include "backends/headless/NullRenderer.hpp"

#include "engine/log/Log.hpp"

namespace corvane {

bool NullRenderer::capture(const std::filesystem::path& pngFile) {
    Log::warning("capture to \"" + pngFile.string() + "\" skipped: the headless renderer draws no pixels");
    return false;
}

}  // namespace corvane
