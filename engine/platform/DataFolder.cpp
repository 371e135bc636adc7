/*
 * Chooses the user's data folder and turns relative names into file paths inside it. resolve tries
 * the override, XDG_DATA_HOME, HOME and finally a folder under the working directory, and creates
 * nothing itself. prepareFile checks the name before touching the disk, then creates the parent
 * folders but not the file.
 */
#include "engine/platform/DataFolder.hpp"

#include <string>
#include <system_error>

#include "engine/log/Log.hpp"
#include "engine/platform/Environment.hpp"

namespace corvane {
namespace {

constexpr std::string_view kAppFolder = "corvane";

// Each '/'-separated segment must be a plain name.
bool isConfinedName(std::string_view name) {
    // Joining an absolute path to the root would discard the root, so a leading slash is refused.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The bound includes the end of the name so that a trailing slash yields one last empty
    // segment: "share/" has size 6, start reaches 6, and the name is refused.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

DataFolder DataFolder::resolve(const Environment& env, const std::filesystem::path& overrideRoot) {
    if (!overrideRoot.empty()) {
        std::error_code ec;
        // Made absolute now, so a later change of working directory does not move the folder; if
        // that fails, the path is kept as given.
        std::filesystem::path absolute = std::filesystem::absolute(overrideRoot, ec);
        return DataFolder(ec ? overrideRoot : absolute);
    }
    // A relative XDG_DATA_HOME is not a valid base directory and is ignored.
    if (auto xdg = env.get("XDG_DATA_HOME"); xdg && !xdg->empty() && xdg->front() == '/')
        return DataFolder(std::filesystem::path(*xdg) / kAppFolder);
    if (auto home = env.get("HOME"); home && !home->empty())
        return DataFolder(std::filesystem::path(*home) / ".local" / "share" / kAppFolder);
    Log::warning("data folder: neither XDG_DATA_HOME nor HOME is set; using ./corvane-data");
    std::error_code ec;
    return DataFolder(std::filesystem::absolute("corvane-data", ec));
}

std::optional<std::filesystem::path> DataFolder::prepareFile(std::string_view relativeName) const {
    if (!isConfinedName(relativeName)) {
        Log::error(
            "data folder: refused file name \"{}\" (expected a relative path without \"..\", backslashes or empty segments)",
            relativeName);
        return std::nullopt;
    }
    std::filesystem::path file = root_ / std::filesystem::path(std::string(relativeName));
    std::error_code ec;
    // Folders that already exist are not an error, so repeated calls for the same name succeed.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::error("data folder: cannot create {}: {}", file.parent_path().string(), ec.message());
        return std::nullopt;
    }
    return file;
}

}  // namespace corvane
