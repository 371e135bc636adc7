// The images and sounds the pack names, each read the way the game reads it: an image must be a PNG,
// JPEG or SVG that says its size, within the renderer's limits (ImageLimits: the size every renderer
// the game runs on takes), and decode; a sound must have a header the audio device can time it by.
// Each file is read once however often it is named.
#pragma once

#include <map>
#include <string>

#include "backends/headless/NullAudioDevice.hpp"

namespace corvane {
class Resources;
}

namespace corvane::content {

class PackMedia {
public:
    explicit PackMedia(const Resources& resources) : resources_(resources), audio_(resources) {}

    bool imageExists(const std::string& path) const;
    bool soundExists(const std::string& path) const;
    // Why the existing image or sound at `path` cannot be shown or played, or empty.
    const std::string& imageProblem(const std::string& path);
    const std::string& soundProblem(const std::string& path);

private:
    const Resources& resources_;
    NullAudioDevice audio_;
    std::map<std::string, std::string> images_;
    std::map<std::string, std::string> sounds_;
};

}  // namespace corvane::content
