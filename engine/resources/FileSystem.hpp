// The engine's only door to files. Resources reads through it, so tests can watch or replace what
// is touched; `disk()` is the real one.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // A regular file (after following symbolic links).
    virtual bool isFile(const std::filesystem::path& path) const = 0;
    virtual bool isDirectory(const std::filesystem::path& path) const = 0;
    // The whole file as bytes, or none when it cannot be read.
    virtual std::optional<std::string> read(const std::filesystem::path& path) const = 0;
    // The names of the entries directly inside `folder` that are regular files; empty when it is not
    // a folder.
    virtual std::vector<std::string> fileNames(const std::filesystem::path& folder) const = 0;
    // `path` made absolute with every symbolic link followed; none when it does not exist.
    virtual std::optional<std::filesystem::path> canonical(const std::filesystem::path& path) const = 0;

    static std::shared_ptr<const FileSystem> disk();
};

}  // namespace corvane
