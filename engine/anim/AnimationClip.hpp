// Keyframed animation of an object and its descendants: each track drives one property of one
// object (by path from the animated object, "" for itself) through keys at times in seconds.
// Position, rotation (Euler degrees, per component, so 0 → 360 is a whole turn), scale and colour
// blend linearly between keys unless the track is stepped; sprite swaps and active flags always
// hold each key until the next. Before the first key the first value holds, after the last the last.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace corvane {

enum class ClipProperty { LocalPosition, LocalRotation, LocalScale, Color, Sprite, Active };

struct ClipTrack {
    std::string path;
    ClipProperty property = ClipProperty::LocalPosition;
    bool stepped = false;
    std::vector<float> times;          // ascending
    std::vector<glm::vec4> values;     // xyz, rgba, or x 1/0 for active; all but sprite tracks
    std::vector<std::string> sprites;  // sprite tracks

    bool holdsKeys() const { return stepped || property == ClipProperty::Sprite || property == ClipProperty::Active; }
    // Index of the last key at or before `time` (0 before the first).
    std::size_t keyAt(float time) const;
    glm::vec4 valueAt(float time) const;
    const std::string& spriteAt(float time) const;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<ClipTrack> tracks;

    // The clip time shown at `time` seconds since the clip began: wrapped when looping, held at the
    // end otherwise.
    float clipTime(float time) const;
};

}  // namespace corvane
