// The user's data folder: where the preferences, screen captures and shared files live.
// `$XDG_DATA_HOME/corvane/`, else `~/.local/share/corvane/`; the executable's `--data-dir` overrides
// both. The folder is created when the first file is placed in it.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace corvane {

class Environment;

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);

    // The folder for this user: `overrideRoot` when given, else from XDG_DATA_HOME or HOME.
    static DataFolder resolve(const Environment& env, const std::filesystem::path& overrideRoot = {});

    const std::filesystem::path& root() const { return root_; }

    // The path of `relativeName` ("prefs.sqlite", "share/note.txt") inside the folder, after
    // creating the folders it needs. None, after logging why, when the name would leave the folder
    // (empty, absolute, "..", backslash, empty segment) or a folder cannot be created.
    std::optional<std::filesystem::path> prepareFile(std::string_view relativeName) const;

private:
    std::filesystem::path root_;
};

}  // namespace corvane
