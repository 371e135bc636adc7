/*
 * Implements file access on the real disk, reporting filesystem errors as false, none or a list
 * cut short instead of throwing them.
 */
#include "engine/resources/FileSystem.hpp"

#include <fstream>
#include <system_error>

namespace corvane {
namespace {

class DiskFileSystem final : public FileSystem {
public:
    bool isFile(const std::filesystem::path& path) const override {
        std::error_code ec;
        return std::filesystem::is_regular_file(path, ec);
    }

    bool isDirectory(const std::filesystem::path& path) const override {
        std::error_code ec;
        return std::filesystem::is_directory(path, ec);
    }

    std::optional<std::string> read(const std::filesystem::path& path) const override {
        // Opening at the end makes tellg give the file's size; binary mode keeps line endings
        // untranslated, so size and content agree.
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        if (!in) return std::nullopt;
        std::streamoff size = in.tellg();
        if (size < 0) return std::nullopt;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        in.seekg(0);
        // A read that falls short, as when the file shrinks after being measured, yields none
        // rather than a string padded with zeros. An empty file yields an empty string, not none.
        if (!in.read(bytes.data(), size)) return std::nullopt;
        return bytes;
    }

    std::vector<std::string> fileNames(const std::filesystem::path& folder) const override {
        std::vector<std::string> names;
        std::error_code ec;
        // An error while stepping ends the loop and keeps the names found so far. The order is
        // whatever the directory gives, so callers needing a fixed order must sort.
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            // A separate error code, so one entry whose type cannot be read is left out without
            // ending the listing.
            std::error_code typeError;
            if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
        }
        return names;
    }

    std::optional<std::filesystem::path> canonical(const std::filesystem::path& path) const override {
        std::error_code ec;
        std::filesystem::path resolved = std::filesystem::canonical(path, ec);
        if (ec) return std::nullopt;
        return resolved;
    }
};

}  // namespace

std::shared_ptr<const FileSystem> FileSystem::disk() {
    // Created on the first call and shared by later ones; initialising a local static is
    // thread-safe.
    static const std::shared_ptr<const FileSystem> instance = std::make_shared<DiskFileSystem>();
    return instance;
}

}  // namespace corvane
