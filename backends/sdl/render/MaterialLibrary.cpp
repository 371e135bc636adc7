/*
 * Turns a material's JSON text into the saturation and tint that quads are drawn with. look()
 * answers from its map and calls load() only for a name it has not met; load() falls back to the
 * default look for text it cannot read.
 */
#include "backends/sdl/render/MaterialLibrary.hpp"

#include <algorithm>

#include "engine/log/Log.hpp"
#include "engine/resources/JsonDocument.hpp"
#include "engine/resources/Resources.hpp"

namespace corvane::sdl {

const MaterialLook& MaterialLibrary::look(std::string_view name) {
    if (name.empty()) return default_;
    auto it = looks_.find(name);
    // A failed load is stored like a good one, so it is not tried again. Map entries do not move,
    // so references handed out earlier survive later insertions.
    if (it == looks_.end()) it = looks_.emplace(std::string(name), load(name)).first;
    return it->second;
}

MaterialLook MaterialLibrary::load(std::string_view name) const {
    MaterialLook look;
    auto text = resources_.loadText(name);
    if (!text) {
        Log::warning("material {} is missing; drawn with the default look", name);
        return look;
    }
    std::string error;
    auto doc = JsonDocument::parse(std::move(*text), std::string(name), error);
    if (!doc || !doc->root().isObject()) {
        Log::error(doc ? doc->where(doc->root()) + ": a material is an object" : error);
        return look;
    }
    const JsonValue& root = doc->root();
    // Each field stands alone: a saturation of the wrong type leaves a good color in force. A
    // number out of range, such as 1.5, is clamped to 1 without a message.
    if (const JsonValue* s = root.find("saturation")) {
        if (s->isNumber())
            look.saturation = std::clamp(static_cast<float>(s->asDouble()), 0.f, 1.f);
        else
            Log::error("{}: expected a number from 0 to 1", doc->where(*s));
    }
    if (const JsonValue* c = root.find("color")) {
        auto parsed = c->isString() ? Color::parseHex(c->asString()) : std::nullopt;
        if (parsed)
            look.color = *parsed;
        else
            Log::error("{}: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"", doc->where(*c));
    }
    return look;
}

}  // namespace corvane::sdl
