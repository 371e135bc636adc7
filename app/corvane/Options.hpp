// The command line of the game executable.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace corvane::app {

struct Options {
    bool headless = false;
    std::filesystem::path script;   // with --headless: the playthrough to run
    std::filesystem::path content;  // the content root; empty: "content" beside the executable's source tree
    std::filesystem::path dataDir;  // empty: the user's data folder
    std::string lang;               // a language to start in ("english", "japanese", ...)
    glm::ivec2 window{450, 800};
    bool fullscreen = false;
    bool help = false;
    std::vector<std::string> debugSettings;  // --debug NAME=VALUE
    bool updateReferences = false;           // `state FILE` conditions write their references
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // when options is empty
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace corvane::app
