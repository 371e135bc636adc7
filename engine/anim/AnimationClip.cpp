/*
 * Samples a clip: clipTime maps running time into the clip, and a track then holds or blends its
 * keys around that time.
 */
#include "engine/anim/AnimationClip.hpp"

#include <algorithm>
#include <cmath>

namespace corvane {

std::size_t ClipTrack::keyAt(float time) const {
    auto after = std::upper_bound(times.begin(), times.end(), time);
    // With keys at 0, 1 and 2, time 1.5 stops the search at 2, which gives index 1.
    return after == times.begin() ? 0 : static_cast<std::size_t>(after - times.begin()) - 1;
}

glm::vec4 ClipTrack::valueAt(float time) const {
    if (values.empty()) return glm::vec4(0);
    std::size_t i = keyAt(time);
    if (holdsKeys() || i + 1 >= values.size() || time <= times[i]) return values[i];
    float span = times[i + 1] - times[i];
    float t = span > 0 ? (time - times[i]) / span : 1.f;
    return values[i] + (values[i + 1] - values[i]) * t;
}

const std::string& ClipTrack::spriteAt(float time) const {
    static const std::string none;
    return sprites.empty() ? none : sprites[keyAt(time)];
}

float AnimationClip::clipTime(float time) const {
    if (length <= 0) return 0;
    if (!loop) return std::clamp(time, 0.f, length);
    float t = std::fmod(time, length);
    // fmod keeps the sign: -0.25 in a one-second clip becomes 0.75.
    return t < 0 ? t + length : t;
}

}  // namespace corvane
