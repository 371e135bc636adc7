// A decoded sound ready to play: its name (the last segment of its resource path) and its length.
// Each audio device subclasses it with the data its voices play from.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

class AudioClip {
public:
    AudioClip(std::string name, double lengthSeconds) : name_(std::move(name)), length_(lengthSeconds) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // "heal3" for "Audio/SE/heal3".
    const std::string& name() const { return name_; }
    double length() const { return length_; }

    // The clip name a resource path gives: its last segment, without an audio file extension.
    static std::string nameFromPath(std::string_view path);

private:
    std::string name_;
    double length_;
};

}  // namespace corvane
