// The game's content, addressed by path without extension under the content root:
// "Scenario_english/index" is content/Scenario_english/index.csv. Each kind of resource allows
// some extensions, tried in order:
//   Text  .csv .txt .json .tsv, then the file with no extension
//   Image .png .svg .jpg     Audio .ogg .wav .mp3     Font .ttf .otf .ttc
// A path that already ends in an allowed extension also names that file. Names listed in the
// manifest (see Manifest.hpp) are looked up there first.
//
// Paths come from data (table cells, language files, scenes) and are confined to the content root:
// empty paths, absolute paths, "." or ".." or empty segments, backslashes and NUL bytes are refused,
// and so is a file whose symbolic links lead out of the root. Refusals and missing resources are
// logged and give none; nothing here throws.
//
// One per process (`instance()`); the game sets the content root once at start-up. Reading is
// const and safe from several threads while the root stays put.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/FileSystem.hpp"
#include "engine/resources/Manifest.hpp"

namespace corvane {

enum class ResourceKind { Text, Image, Audio, Font };

class Resources {
public:
    static Resources& instance();

    Resources() = default;
    explicit Resources(std::filesystem::path root, std::shared_ptr<const FileSystem> files = nullptr) {
        setContentRoot(std::move(root), std::move(files));
    }

    // Uses `root` (and its manifest.json, when there is one) from now on; false, with an error
    // logged, when `root` is not a folder. `files` defaults to the disk.
    bool setContentRoot(std::filesystem::path root, std::shared_ptr<const FileSystem> files = nullptr);
    const std::filesystem::path& contentRoot() const { return root_; }

    // The file that `path` names, for backends that open files themselves.
    std::optional<std::filesystem::path> resolve(std::string_view path, ResourceKind kind) const;
    // Whether `path` names a resource of `kind`; a missing one is not logged (a refused path is).
    bool exists(std::string_view path, ResourceKind kind) const;
    // A text resource, without a leading UTF-8 byte-order mark.
    std::optional<std::string> loadText(std::string_view path) const;
    std::optional<std::vector<std::uint8_t>> loadBytes(std::string_view path, ResourceKind kind) const;
    // The names (last path segment, no extension) of the resources of `kind` directly inside
    // `folder`, manifest names included, sorted and without repeats: "load every clip of a folder".
    std::vector<std::string> list(std::string_view folder, ResourceKind kind) const;

private:
    enum class IfMissing { Log, Quiet };

    std::optional<std::filesystem::path> find(std::string_view path, ResourceKind kind, IfMissing ifMissing) const;
    std::optional<std::filesystem::path> findInManifest(std::string_view path, ResourceKind kind) const;
    bool insideRoot(const std::filesystem::path& file) const;
    std::optional<std::string> readFile(std::string_view path, ResourceKind kind) const;

    std::filesystem::path root_;
    std::filesystem::path canonicalRoot_;
    std::shared_ptr<const FileSystem> files_;
    Manifest manifest_;
};

}  // namespace corvane
