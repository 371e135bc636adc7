// The images and sounds of the pack; see PackMedia.hpp.
#include "app/corvane-content/PackMedia.hpp"

#include "backends/sdl/image/Image.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/Resources.hpp"

namespace corvane::content {

namespace {

// Decodability is what is checked: an SVG is drawn this much smaller, which keeps the lint quick.
constexpr float kSvgCheckScale = 1.0f / 16;

// The first error the loader logged, or `fallback`.
std::string firstError(const LogCapture& log, std::string fallback) {
    for (const LogCapture::Line& line : log.lines())
        if (line.level >= LogLevel::Error) return line.text;
    return fallback;
}

}  // namespace

bool PackMedia::imageExists(const std::string& path) const { return resources_.exists(path, ResourceKind::Image); }

bool PackMedia::soundExists(const std::string& path) const { return resources_.exists(path, ResourceKind::Audio); }

const std::string& PackMedia::imageProblem(const std::string& path) {
    if (auto known = images_.find(path); known != images_.end()) return known->second;
    LogCapture log;
    std::string problem;
    const auto bytes = resources_.loadBytes(path, ResourceKind::Image);
    if (!bytes)
        problem = firstError(log, "image " + path + " cannot be read");
    else if (!sdl::decodeImage({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, path, kSvgCheckScale))
        problem = firstError(log, "image " + path + " cannot be decoded");
    return images_.emplace(path, std::move(problem)).first->second;
}

const std::string& PackMedia::soundProblem(const std::string& path) {
    if (auto known = sounds_.find(path); known != sounds_.end()) return known->second;
    LogCapture log;
    std::string problem;
    if (!audio_.loadClip(path)) {
        // The device says "audio: FILE: why; not loaded".
        std::string why = firstError(log, "");
        const std::size_t afterFile = why.find(": ", std::string_view("audio: ").size());
        why = afterFile == std::string::npos ? "cannot be read" : why.substr(afterFile + 2);
        if (why.ends_with("; not loaded")) why.resize(why.size() - std::string_view("; not loaded").size());
        problem = "sound " + path + " cannot be played: " + why;
    }
    return sounds_.emplace(path, std::move(problem)).first->second;
}

}  // namespace corvane::content
