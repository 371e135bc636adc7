/*
 * Checks each authored value against what a field expects and copies it only when it fits, so an
 * absent or wrong value leaves the component's own default in place. The typed methods get their
 * value from `take` and report a mismatch through `fail`. After the first problem `take` gives
 * nothing, so later fields keep their defaults while their names are still recorded. References
 * are checked for form only and queued, for the caller to resolve their paths and assign the
 * objects. The results are complete once the component has asked for all its fields.
 */
#include "engine/scene/JsonFieldReader.hpp"

#include <algorithm>
#include <climits>

namespace corvane {
namespace {

// A short rendering of what was authored, for "found ..." in messages.
std::string shown(const JsonValue& value) {
    // The result has at most 40 bytes: a text of 41 keeps its first 37 and gains "...".
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// `count` numbers (or between `min` and `count` when fewer are allowed) into `out`.
bool readNumbers(const JsonValue& value, std::size_t min, std::size_t count, float* out) {
    // `out` must have room for `count` floats. Elements beyond the authored ones are left alone,
    // and a bad element may come after some were written, so callers pass a temporary.
    if (!value.isArray() || value.size() < min || value.size() > count) return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].isNumber()) return false;
        out[i] = static_cast<float>(value[i].asDouble());
    }
    return true;
}

std::optional<int> readInt(const JsonValue& value) {
    // Whole numbers come in two types, and each accessor gives 0 for the other's, so both need a
    // branch. 2147483648 is above INT_MAX and gives none, as does 2.0, which is a Float.
    if (value.type() == JsonValue::Type::Unsigned) {
        auto v = value.asUnsigned();
        if (v > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.type() != JsonValue::Type::Integer) return std::nullopt;
    auto v = value.asInt64();
    if (v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

// `n` indexes the table and must be 2, 3 or 4; 3 gives "an array of 3 numbers [x, y, z]".
std::string vectorExpectation(int n) {
    static constexpr const char* names[] = {"", "", "[x, y]", "[x, y, z]", "[x, y, z, w]"};
    return std::string("an array of ") + std::to_string(n) + " numbers " + names[n];
}

}  // namespace

// `fields` is kept by reference and the reserved keys as views, so both must outlive the reader.
JsonFieldReader::JsonFieldReader(const JsonValue& fields, std::vector<std::string_view> reserved)
    : fields_(fields), reserved_(std::move(reserved)) {
    asked_.reserve(16);
}

const JsonValue* JsonFieldReader::take(std::string_view name) {
    // The name is recorded before the problem test, so that fields asked for after a failure still
    // count as known in `unreadKeys` and appear in `fieldNames`.
    asked_.emplace_back(name);
    if (problem_) return nullptr;
    return fields_.find(name);
}

void JsonFieldReader::fail(std::string_view name, const JsonValue& value, std::string_view expected) {
    if (problem_) return;
    // The problem keeps a pointer to the value, so the document must stay alive while the problem
    // is in use.
    problem_ = Problem{&value, std::string(name), "expected " + std::string(expected) + ", found " + shown(value)};
}

void JsonFieldReader::field(std::string_view name, bool& value) {
    if (const JsonValue* v = take(name)) {
        if (v->isBool())
            value = v->asBool();
        else
            fail(name, *v, "true or false");
    }
}

void JsonFieldReader::field(std::string_view name, int& value) {
    if (const JsonValue* v = take(name)) {
        if (auto i = readInt(*v))
            value = *i;
        else
            fail(name, *v, "an integer");
    }
}

void JsonFieldReader::field(std::string_view name, float& value) {
    if (const JsonValue* v = take(name)) {
        // Whole numbers are accepted too, so an authored 3 reads as 3.0.
        if (v->isNumber())
            value = static_cast<float>(v->asDouble());
        else
            fail(name, *v, "a number");
    }
}

void JsonFieldReader::field(std::string_view name, double& value) {
    if (const JsonValue* v = take(name)) {
        if (v->isNumber())
            value = v->asDouble();
        else
            fail(name, *v, "a number");
    }
}

void JsonFieldReader::field(std::string_view name, std::string& value) {
    if (const JsonValue* v = take(name)) {
        if (v->isString())
            value = std::string(v->asString());
        else
            fail(name, *v, "a string");
    }
}

void JsonFieldReader::field(std::string_view name, glm::vec2& value) {
    if (const JsonValue* v = take(name)) {
        glm::vec2 read;
        // The components are written through the address of `x`, which relies on glm storing them
        // one after another. Reading into a temporary keeps `value` intact when a later element is
        // bad.
        if (readNumbers(*v, 2, 2, &read.x))
            value = read;
        else
            fail(name, *v, vectorExpectation(2));
    }
}

void JsonFieldReader::field(std::string_view name, glm::vec3& value) {
    if (const JsonValue* v = take(name)) {
        glm::vec3 read;
        if (readNumbers(*v, 3, 3, &read.x))
            value = read;
        else
            fail(name, *v, vectorExpectation(3));
    }
}

void JsonFieldReader::field(std::string_view name, glm::vec4& value) {
    if (const JsonValue* v = take(name)) {
        glm::vec4 read;
        if (readNumbers(*v, 4, 4, &read.x))
            value = read;
        else
            fail(name, *v, vectorExpectation(4));
    }
}

void JsonFieldReader::field(std::string_view name, Color& value) {
    const JsonValue* v = take(name);
    if (!v) return;
    if (v->isString()) {
        // A string that does not parse falls through to the same message as a value of the wrong
        // type.
        if (auto parsed = Color::parseHex(v->asString())) {
            value = *parsed;
            return;
        }
    } else {
        // Alpha starts at 1 for arrays of three: [1, 0.5, 0] gives an opaque colour with channels
        // 1, 0.5, 0, 1.
        float channels[4] = {1, 1, 1, 1};
        if (readNumbers(*v, 3, 4, channels)) {
            value = Color{channels[0], channels[1], channels[2], channels[3]};
            return;
        }
    }
    fail(name, *v, "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

void JsonFieldReader::field(std::string_view name, std::vector<std::string>& value) {
    const JsonValue* v = take(name);
    if (!v) return;
    // All elements are checked before `value` is cleared, so one bad element leaves the old list
    // whole. An empty array passes and empties the list.
    if (v->isArray() &&
        std::all_of(v->items().begin(), v->items().end(), [](const JsonValue& e) { return e.isString(); })) {
        value.clear();
        for (const JsonValue& e : v->items()) value.emplace_back(e.asString());
    } else
        fail(name, *v, "an array of strings");
}

void JsonFieldReader::field(std::string_view name, std::vector<float>& value) {
    const JsonValue* v = take(name);
    if (!v) return;
    if (v->isArray() &&
        std::all_of(v->items().begin(), v->items().end(), [](const JsonValue& e) { return e.isNumber(); })) {
        value.clear();
        for (const JsonValue& e : v->items()) value.push_back(static_cast<float>(e.asDouble()));
    } else
        fail(name, *v, "an array of numbers");
}

void JsonFieldReader::field(std::string_view name, std::vector<int>& value) {
    const JsonValue* v = take(name);
    if (!v) return;
    std::vector<int> read;
    if (v->isArray())
        for (const JsonValue& e : v->items()) {
            auto i = readInt(e);
            // Stopping early leaves `read` shorter than the array, which is how the test below
            // detects a bad element: [1, 2.5, 3] reads one of three and fails.
            if (!i) break;
            read.push_back(*i);
        }
    if (v->isArray() && read.size() == v->size())
        value = std::move(read);
    else
        fail(name, *v, "an array of integers");
}

void JsonFieldReader::enumeration(std::string_view name, int& value, const std::vector<std::string_view>& names) {
    const JsonValue* v = take(name);
    if (!v) return;
    if (v->isString()) {
        auto it = std::find(names.begin(), names.end(), v->asString());
        if (it != names.end()) {
            // The value is the position in `names`, so their order must match the enum's numbers:
            // with "Left" and "Right", "Right" gives 1. The match is exact, including case.
            value = static_cast<int>(it - names.begin());
            return;
        }
    }
    std::string choices;
    // Builds a quoted list such as "Left", "Right" for the message.
    for (std::string_view n : names) choices += (choices.empty() ? "\"" : ", \"") + std::string(n) + "\"";
    fail(name, *v, "one of " + choices);
}

void JsonFieldReader::reference(std::string_view name, std::function<void(GameObject*)> assign,
                                ReferenceTarget target) {
    const JsonValue* v = take(name);
    if (!v) return;
    if (!v->isString() && !v->isNull()) {
        fail(name, *v, "an object path or null");
        return;
    }
    Reference ref{v, std::string(name), false, {}, std::move(assign), {}, target};
    // Null is queued as one empty path, not dropped, so a single reference has exactly one path
    // and the caller can still assign for it.
    ref.paths.push_back(v->isNull() ? std::nullopt : std::optional<std::string>(v->asString()));
    references_.push_back(std::move(ref));
}

void JsonFieldReader::referenceList(std::string_view name, std::function<void(const std::vector<GameObject*>&)> assign,
                                    ReferenceTarget target) {
    const JsonValue* v = take(name);
    if (!v) return;
    bool ok = v->isArray() && std::all_of(v->items().begin(), v->items().end(),
                                          [](const JsonValue& e) { return e.isString() || e.isNull(); });
    if (!ok) {
        fail(name, *v, "an array of object paths");
        return;
    }
    Reference ref{v, std::string(name), true, {}, {}, std::move(assign), target};
    // Nulls keep their place, so path `index` matches element `index` in `valueOf`. An empty array
    // still queues a reference, with no paths.
    for (const JsonValue& e : v->items())
        ref.paths.push_back(e.isNull() ? std::nullopt : std::optional<std::string>(e.asString()));
    references_.push_back(std::move(ref));
}

// Call this after the component has asked for its fields; before that, any key that is not
// reserved counts as unread. Keys come back in written order.
std::vector<std::string> JsonFieldReader::unreadKeys() const {
    std::vector<std::string> unread;
    for (const JsonValue& member : fields_.items()) {
        std::string_view key = member.key();
        bool known = std::find(reserved_.begin(), reserved_.end(), key) != reserved_.end() ||
                     std::find(asked_.begin(), asked_.end(), key) != asked_.end();
        if (!known) unread.emplace_back(key);
    }
    return unread;
}

}  // namespace corvane
