#include "engine/anim/AnimatorController.hpp"

#include <algorithm>

#include "engine/core/Color.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/JsonDocument.hpp"

namespace corvane {
namespace {

using Json = JsonDocument::Json;
using Pointer = JsonDocument::Pointer;

// A problem with the value at `at`.
struct FormatError {
    Pointer at;
    std::string expected;
};

[[noreturn]] void fail(const Pointer& at, std::string expected) { throw FormatError{at, std::move(expected)}; }

const Json& member(const Json& object, const char* key, const Pointer& at) {
    auto it = object.find(key);
    if (it == object.end()) fail(at, std::string("a member \"") + key + "\"");
    return *it;
}

float number(const Json& v, const Pointer& at) {
    if (!v.is_number()) fail(at, "a number");
    return v.get<float>();
}

std::string text(const Json& v, const Pointer& at) {
    if (!v.is_string()) fail(at, "a string");
    return v.get<std::string>();
}

bool flag(const Json& v, const Pointer& at) {
    if (!v.is_boolean()) fail(at, "true or false");
    return v.get<bool>();
}

glm::vec4 vector3(const Json& v, const Pointer& at) {
    if (!v.is_array() || v.size() != 3) fail(at, "[x, y, z]");
    return {number(v[0], at / 0), number(v[1], at / 1), number(v[2], at / 2), 0};
}

glm::vec4 colour(const Json& v, const Pointer& at) {
    if (v.is_string()) {
        if (auto c = Color::parseHex(v.get<std::string>())) return c->vec();
    } else if (v.is_array() && v.size() == 4) {
        return {number(v[0], at / 0), number(v[1], at / 1), number(v[2], at / 2), number(v[3], at / 3)};
    }
    fail(at, "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

ClipProperty property(const std::string& name, const Pointer& at) {
    static const std::pair<const char*, ClipProperty> names[] = {
        {"localPosition", ClipProperty::LocalPosition}, {"localRotation", ClipProperty::LocalRotation},
        {"localScale", ClipProperty::LocalScale},       {"color", ClipProperty::Color},
        {"sprite", ClipProperty::Sprite},               {"active", ClipProperty::Active}};
    for (auto& [n, p] : names)
        if (name == n) return p;
    fail(at, "one of localPosition, localRotation, localScale, color, sprite, active (not \"" + name + "\")");
}

ClipTrack readTrack(const Json& j, const Pointer& at) {
    if (!j.is_object()) fail(at, "a track object");
    ClipTrack track;
    if (auto it = j.find("path"); it != j.end()) track.path = text(*it, at / "path");
    track.property = property(text(member(j, "property", at), at / "property"), at / "property");
    if (auto it = j.find("interpolation"); it != j.end()) {
        std::string mode = text(*it, at / "interpolation");
        if (mode != "linear" && mode != "step") fail(at / "interpolation", "\"linear\" or \"step\"");
        track.stepped = mode == "step";
    }
    const Json& keys = member(j, "keys", at);
    if (!keys.is_array() || keys.empty()) fail(at / "keys", "a non-empty list of keys");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Pointer key = at / "keys" / i;
        if (!keys[i].is_object()) fail(key, "{ \"time\": ..., \"value\": ... }");
        float time = number(member(keys[i], "time", key), key / "time");
        if (!track.times.empty() && time < track.times.back()) fail(key / "time", "times in ascending order");
        track.times.push_back(time);
        const Json& value = member(keys[i], "value", key);
        Pointer v = key / "value";
        switch (track.property) {
            case ClipProperty::LocalPosition:
            case ClipProperty::LocalRotation:
            case ClipProperty::LocalScale: track.values.push_back(vector3(value, v)); break;
            case ClipProperty::Color: track.values.push_back(colour(value, v)); break;
            case ClipProperty::Sprite: track.sprites.push_back(text(value, v)); break;
            case ClipProperty::Active: track.values.push_back(glm::vec4(flag(value, v) ? 1.f : 0.f)); break;
        }
    }
    return track;
}

AnimationClip readClip(const std::string& name, const Json& j, const Pointer& at) {
    if (!j.is_object()) fail(at, "a clip object");
    AnimationClip clip;
    clip.name = name;
    if (auto it = j.find("loop"); it != j.end()) clip.loop = flag(*it, at / "loop");
    if (auto it = j.find("tracks"); it != j.end()) {
        if (!it->is_array()) fail(at / "tracks", "a list of tracks");
        for (std::size_t i = 0; i < it->size(); ++i) clip.tracks.push_back(readTrack((*it)[i], at / "tracks" / i));
    }
    for (const ClipTrack& t : clip.tracks) clip.length = std::max(clip.length, t.times.back());
    if (auto it = j.find("length"); it != j.end()) {
        clip.length = number(*it, at / "length");
        if (clip.length < 0) fail(at / "length", "a length of 0 or more");
    }
    return clip;
}

int stateIndex(const AnimatorController& c, const Json& v, const Pointer& at) {
    std::string name = text(v, at);
    int index = c.findState(name);
    if (index < 0) fail(at, "the name of a state (there is no state \"" + name + "\")");
    return index;
}

AnimatorController read(const Json& root) {
    const Pointer top;
    if (!root.is_object()) fail(top, "an object with clips, states and transitions");
    AnimatorController c;
    if (auto it = root.find("clips"); it != root.end()) {
        if (!it->is_object()) fail(top / "clips", "an object of clips by name");
        for (auto& [name, clip] : it->items()) c.clips.push_back(readClip(name, clip, top / "clips" / name));
    }
    const Json& states = member(root, "states", top);
    if (!states.is_array() || states.empty()) fail(top / "states", "a non-empty list of states");
    for (std::size_t i = 0; i < states.size(); ++i) {
        Pointer at = top / "states" / i;
        if (!states[i].is_object()) fail(at, "a state object");
        AnimatorState s;
        s.name = text(member(states[i], "name", at), at / "name");
        if (c.findState(s.name) >= 0) fail(at / "name", "a name no other state has (\"" + s.name + "\" is taken)");
        if (auto it = states[i].find("clip"); it != states[i].end()) {
            std::string clip = text(*it, at / "clip");
            auto found = std::find_if(c.clips.begin(), c.clips.end(), [&](auto& k) { return k.name == clip; });
            if (found == c.clips.end()) fail(at / "clip", "the name of a clip (there is no clip \"" + clip + "\")");
            s.clip = static_cast<int>(found - c.clips.begin());
        }
        if (auto it = states[i].find("speed"); it != states[i].end()) s.speed = number(*it, at / "speed");
        c.states.push_back(std::move(s));
    }
    if (auto it = root.find("defaultState"); it != root.end()) c.defaultState = stateIndex(c, *it, top / "defaultState");
    if (auto it = root.find("transitions"); it != root.end()) {
        if (!it->is_array()) fail(top / "transitions", "a list of transitions");
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Json& t = (*it)[i];
            Pointer at = top / "transitions" / i;
            if (!t.is_object()) fail(at, "a transition object");
            AnimatorTransition tr;
            const Json& from = member(t, "from", at);
            if (!(from.is_string() && from.get<std::string>() == "Any")) tr.from = stateIndex(c, from, at / "from");
            tr.to = stateIndex(c, member(t, "to", at), at / "to");
            if (auto f = t.find("trigger"); f != t.end()) tr.trigger = text(*f, at / "trigger");
            if (auto f = t.find("exitTime"); f != t.end()) tr.exitTime = number(*f, at / "exitTime");
            if (tr.trigger.empty() && !tr.exitTime) fail(at, "a trigger, an exitTime or both");
            if (tr.trigger.empty() && tr.from == AnimatorTransition::kAnyState)
                fail(at, "a trigger (a transition from Any state needs one)");
            c.transitions.push_back(std::move(tr));
        }
    }
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::parse(std::string text, std::string source) {
    std::string error;
    std::optional<JsonDocument> doc = JsonDocument::parse(std::move(text), std::move(source), error);
    if (!doc) {
        Log::error(error);
        return nullptr;
    }
    try {
        return std::make_shared<const AnimatorController>(read(doc->root()));
    } catch (const FormatError& e) {
        Log::error(doc->where(e.at) + ": expected " + e.expected);
        return nullptr;
    }
}

int AnimatorController::findState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

const AnimationClip* AnimatorController::clipOf(int state) const {
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    int clip = states[state].clip;
    return clip >= 0 ? &clips[clip] : nullptr;
}

bool AnimatorController::usesTrigger(std::string_view trigger) const {
    return std::any_of(transitions.begin(), transitions.end(), [&](auto& t) { return t.trigger == trigger; });
}

}  // namespace corvane
