// Fuzz target: the scene loader on any text. The input is a scene file, optionally followed by a
// line "---" and a template file that the scene may instance as "Templates/Fuzz"; both are served
// from memory. Loading must fail cleanly or build the scene, never crash or leak.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/FileSystem.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneLoader.hpp"

namespace {

using namespace corvane;
namespace fs = std::filesystem;

const fs::path kRoot = "/fuzz-content";

class MemoryFileSystem final : public FileSystem {
public:
    std::map<fs::path, std::string> files;

    bool isFile(const fs::path& path) const override { return files.count(path) > 0; }
    bool isDirectory(const fs::path& path) const override {
        const std::string prefix = path.generic_string() + "/";
        for (const auto& [file, text] : files)
            if (file.generic_string().starts_with(prefix)) return true;
        return path == kRoot;
    }
    std::optional<std::string> read(const fs::path& path) const override {
        const auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    std::vector<std::string> fileNames(const fs::path& folder) const override {
        std::vector<std::string> names;
        for (const auto& [file, text] : files)
            if (file.parent_path() == folder) names.push_back(file.filename().string());
        return names;
    }
    std::optional<fs::path> canonical(const fs::path& path) const override {
        if (isFile(path) || isDirectory(path)) return path.lexically_normal();
        return std::nullopt;
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setSink([](LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find("\n---\n");
    auto files = std::make_shared<MemoryFileSystem>();
    files->files[kRoot / "Scenes/Fuzz.json"] = std::string(input.substr(0, split));
    if (split != std::string_view::npos)
        files->files[kRoot / "Templates/Fuzz.json"] = std::string(input.substr(split + 5));

    const Resources resources(kRoot, files);
    World world;
    installSceneSource(world, resources);
    world.loadSceneNow("Fuzz");
    return 0;
}
