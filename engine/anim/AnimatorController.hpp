// The state machine an Animator runs: named states, each playing a clip at a speed, and
// transitions between them. A transition leaves its `from` state (or any state) for `to` when its
// trigger is set (consuming it) and, if it has an exit time, once the state's normalised time
// (state time ÷ clip length; 1 at once for a state without clip) has reached it. Transitions are
// tried in authored order and at most one fires per frame.
//
// Authored as JSON (comments allowed):
//   { "defaultState": "Idle",
//     "clips": { "Idle": { "length": 2, "loop": true, "tracks": [
//         { "path": "Body/Arm", "property": "localRotation", "keys": [ { "time": 0, "value": [0, 0, 0] },
//                                                                     { "time": 1, "value": [0, 0, 15] } ] },
//         { "path": "Eyes", "property": "active", "keys": [ { "time": 1.8, "value": false } ] },
//         { "path": "Face", "property": "sprite", "keys": [ { "time": 0, "value": "Textures/girl/face_smile" } ] },
//         { "path": "", "property": "color", "interpolation": "step", "keys": [ { "time": 0, "value": "#FFFFFFFF" } ] }
//         ] } },
//     "states": [ { "name": "Idle", "clip": "Idle" }, { "name": "Welcome", "clip": "Welcome", "speed": 1 } ],
//     "transitions": [ { "from": "Any", "trigger": "Welcome", "to": "Welcome" },
//                      { "from": "Welcome", "exitTime": 1, "to": "Idle" } ] }
// Properties: localPosition, localRotation (Euler degrees), localScale (each [x, y, z]), color
// ("#RRGGBBAA" or [r, g, b, a]) on the object's colour target, sprite (its SpriteRenderer's image),
// active (true/false). A clip's length defaults to its last key; the default state to the first.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.hpp"

namespace corvane {

struct AnimatorState {
    std::string name;
    int clip = -1;  // index into clips; -1: no clip
    float speed = 1;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::string trigger;            // empty: none needed
    std::optional<float> exitTime;  // normalised state time
};

class AnimatorController {
public:
    // Reads a controller from JSON `text`; `fileName` names it in errors. None after logging the
    // first problem as "file:line:column: expected ...".
    static std::shared_ptr<const AnimatorController> parse(std::string text, std::string fileName);

    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    // Index of the state named `name`, or -1.
    int findState(std::string_view name) const;
    const AnimationClip* clipOf(int state) const;
    // True when some transition waits for this trigger.
    bool usesTrigger(std::string_view trigger) const;
};

}  // namespace corvane
