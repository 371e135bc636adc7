/*
 * Builds a controller from JSON text and answers lookups on the result. parse() hands the text to
 * JsonDocument, then read() walks the tree: clips first, then states, which hold clip indices,
 * then the default state and transitions, which hold state indices. That order lets each name be
 * resolved the moment it is met. The readers share one way out: fail() throws a FormatError that
 * points at the offending value, and parse() turns it into a log line and a null result, so a
 * half-read controller never reaches the caller.
 */
#include "engine/anim/AnimatorController.hpp"

#include <algorithm>

#include "engine/core/Color.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/JsonDocument.hpp"

namespace corvane {
namespace {

// A problem with the value `at`.
struct FormatError {
    // Points into the JsonDocument being read, so it may be used only while that document lives.
    const JsonValue* at;
    std::string expected;
};

// Being noreturn lets colour() and property() end in a call to it without returning a value.
[[noreturn]] void fail(const JsonValue& at, std::string expected) { throw FormatError{&at, std::move(expected)}; }

const JsonValue& member(const JsonValue& object, const char* key) {
    const JsonValue* v = object.find(key);
    if (!v) fail(object, std::string("a member \"") + key + "\"");
    return *v;
}

float number(const JsonValue& v) {
    if (!v.isNumber()) fail(v, "a number");
    return static_cast<float>(v.asDouble());
}

std::string text(const JsonValue& v) {
    if (!v.isString()) fail(v, "a string");
    return std::string(v.asString());
}

bool flag(const JsonValue& v) {
    if (!v.isBool()) fail(v, "true or false");
    return v.asBool();
}

// Vectors share the vec4 list with colours, so the fourth component is filled with 0.
glm::vec4 vector3(const JsonValue& v) {
    if (!v.isArray() || v.size() != 3) fail(v, "[x, y, z]");
    return {number(v[0]), number(v[1]), number(v[2]), 0};
}

// A string that parseHex() rejects and an array of the wrong size both fall through to the failure
// at the end. Array channels are taken as written, without clamping.
glm::vec4 colour(const JsonValue& v) {
    if (v.isString()) {
        if (auto c = Color::parseHex(v.asString())) return c->vec();
    } else if (v.isArray() && v.size() == 4) {
        return {number(v[0]), number(v[1]), number(v[2]), number(v[3])};
    }
    fail(v, "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

ClipProperty property(const JsonValue& v) {
    static const std::pair<const char*, ClipProperty> names[] = {{"localPosition", ClipProperty::LocalPosition},
                                                                 {"localRotation", ClipProperty::LocalRotation},
                                                                 {"localScale", ClipProperty::LocalScale},
                                                                 {"color", ClipProperty::Color},
                                                                 {"sprite", ClipProperty::Sprite},
                                                                 {"active", ClipProperty::Active}};
    std::string name = text(v);
    for (auto& [n, p] : names)
        if (name == n) return p;
    fail(v, "one of localPosition, localRotation, localScale, color, sprite, active (not \"" + name + "\")");
}

// The property is read before the keys because it decides how each value is parsed and whether it
// goes to `values` or `sprites`. Each key adds one entry to that list and one to `times`, so the
// same index fits both.
ClipTrack readTrack(const JsonValue& j) {
    if (!j.isObject()) fail(j, "a track object");
    ClipTrack track;
    if (const JsonValue* path = j.find("path")) track.path = text(*path);
    track.property = property(member(j, "property"));
    if (const JsonValue* mode = j.find("interpolation")) {
        std::string m = text(*mode);
        if (m != "linear" && m != "step") fail(*mode, "\"linear\" or \"step\"");
        track.stepped = m == "step";
    }
    const JsonValue& keys = member(j, "keys");
    // readClip() calls times.back() on each track, which needs at least one key.
    if (!keys.isArray() || keys.size() == 0) fail(keys, "a non-empty list of keys");
    for (const JsonValue& key : keys.items()) {
        if (!key.isObject()) fail(key, "{ \"time\": ..., \"value\": ... }");
        const JsonValue& time = member(key, "time");
        float t = number(time);
        // Equal times pass: 0, 1, 1 is accepted, while 0, 2, 1 fails at the third key.
        if (!track.times.empty() && t < track.times.back()) fail(time, "times in ascending order");
        track.times.push_back(t);
        const JsonValue& value = member(key, "value");
        switch (track.property) {
            case ClipProperty::LocalPosition:
            case ClipProperty::LocalRotation:
            case ClipProperty::LocalScale: track.values.push_back(vector3(value)); break;
            case ClipProperty::Color: track.values.push_back(colour(value)); break;
            case ClipProperty::Sprite: track.sprites.push_back(text(value)); break;
            // Sets all four components to 1 or 0.
            case ClipProperty::Active: track.values.push_back(glm::vec4(flag(value) ? 1.f : 0.f)); break;
        }
    }
    return track;
}

AnimationClip readClip(const JsonValue& j) {
    if (!j.isObject()) fail(j, "a clip object");
    AnimationClip clip;
    // Clips are members of an object, so the name is the member's key, not a field inside it.
    clip.name = std::string(j.key());
    if (const JsonValue* loop = j.find("loop")) clip.loop = flag(*loop);
    if (const JsonValue* tracks = j.find("tracks")) {
        if (!tracks->isArray()) fail(*tracks, "a list of tracks");
        for (const JsonValue& t : tracks->items()) clip.tracks.push_back(readTrack(t));
    }
    // Times ascend, so the last key is the track's end and the longest track decides: tracks
    // ending at 1 and 1.8 give 1.8.
    for (const ClipTrack& t : clip.tracks) clip.length = std::max(clip.length, t.times.back());
    // An authored length replaces the computed one and may be shorter or longer than the keys.
    if (const JsonValue* length = j.find("length")) {
        clip.length = number(*length);
        if (clip.length < 0) fail(*length, "a length of 0 or more");
    }
    return clip;
}

// Searches the states read so far, so it gives full answers only once the whole state list is in
// `c`.
int stateIndex(const AnimatorController& c, const JsonValue& v) {
    std::string name = text(v);
    int index = c.findState(name);
    if (index < 0) fail(v, "the name of a state (there is no state \"" + name + "\")");
    return index;
}

AnimatorController read(const JsonValue& root) {
    if (!root.isObject()) fail(root, "an object with clips, states and transitions");
    AnimatorController c;
    if (const JsonValue* clips = root.find("clips")) {
        if (!clips->isObject()) fail(*clips, "an object of clips by name");
        for (const JsonValue& clip : clips->items()) c.clips.push_back(readClip(clip));
    }
    const JsonValue& states = member(root, "states");
    if (!states.isArray() || states.size() == 0) fail(states, "a non-empty list of states");
    for (const JsonValue& state : states.items()) {
        if (!state.isObject()) fail(state, "a state object");
        AnimatorState s;
        const JsonValue& name = member(state, "name");
        s.name = text(name);
        // Checked before `s` is appended, so a state is not compared with itself. Names must be
        // unique because findState() stops at the first match.
        if (c.findState(s.name) >= 0) fail(name, "a name no other state has (\"" + s.name + "\" is taken)");
        if (const JsonValue* clip = state.find("clip")) {
            std::string clipName = text(*clip);
            auto found = std::find_if(c.clips.begin(), c.clips.end(), [&](auto& k) { return k.name == clipName; });
            if (found == c.clips.end()) fail(*clip, "the name of a clip (there is no clip \"" + clipName + "\")");
            // States keep the clip's position, so `clips` must not be reordered afterwards.
            // Without a "clip" member the index stays -1.
            s.clip = static_cast<int>(found - c.clips.begin());
        }
        if (const JsonValue* speed = state.find("speed")) s.speed = number(*speed);
        c.states.push_back(std::move(s));
    }
    // When absent, the default stays 0, which exists because an empty state list was refused
    // above.
    if (const JsonValue* first = root.find("defaultState")) c.defaultState = stateIndex(c, *first);
    if (const JsonValue* transitions = root.find("transitions")) {
        if (!transitions->isArray()) fail(*transitions, "a list of transitions");
        for (const JsonValue& t : transitions->items()) {
            if (!t.isObject()) fail(t, "a transition object");
            AnimatorTransition tr;
            const JsonValue& from = member(t, "from");
            // "Any" leaves `from` at kAnyState and is not looked up, so a state of that name
            // cannot be chosen as a source here.
            if (from.asString() != "Any") tr.from = stateIndex(c, from);
            tr.to = stateIndex(c, member(t, "to"));
            if (const JsonValue* trigger = t.find("trigger")) tr.trigger = text(*trigger);
            if (const JsonValue* exit = t.find("exitTime")) tr.exitTime = number(*exit);
            // An empty trigger string counts as no trigger. An exit time alone is enough only when
            // the transition leaves a named state, as the next check enforces.
            if (tr.trigger.empty() && !tr.exitTime) fail(t, "a trigger, an exitTime or both");
            if (tr.trigger.empty() && tr.from == AnimatorTransition::kAnyState)
                fail(t, "a trigger (a transition from Any state needs one)");
            c.transitions.push_back(std::move(tr));
        }
    }
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::parse(std::string text, std::string fileName) {
    std::string error;
    // Declared outside the try block so that the document is still alive in the handler, where the
    // error's pointer is turned into a location.
    std::optional<JsonDocument> doc = JsonDocument::parse(std::move(text), std::move(fileName), error);
    if (!doc) {
        Log::error(error);
        return nullptr;
    }
    try {
        return std::make_shared<const AnimatorController>(read(doc->root()));
    } catch (const FormatError& e) {
        Log::error("{}: expected {}", doc->where(*e.at), e.expected);
        return nullptr;
    }
}

// Linear search; read() also relies on it while the list is still being filled.
int AnimatorController::findState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// The range check lets a -1 from findState() be passed straight in, giving null. The pointer
// refers into `clips`, so it lasts no longer than the controller.
const AnimationClip* AnimatorController::clipOf(int state) const {
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    int clip = states[state].clip;
    return clip >= 0 ? &clips[clip] : nullptr;
}

// Transitions without a trigger store an empty string, so asking for "" is true when one of those
// exists.
bool AnimatorController::usesTrigger(std::string_view trigger) const {
    return std::any_of(transitions.begin(), transitions.end(), [&](auto& t) { return t.trigger == trigger; });
}

}  // namespace corvane
