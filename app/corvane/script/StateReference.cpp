// State references; see StateReference.hpp.
#include "app/corvane/script/StateReference.hpp"

#include <cmath>

#include "game/core/PrefUtils.hpp"

namespace corvane::script {

namespace {

using nlohmann::json;

// An absolute distance, whatever the size of the numbers: 100 and 100.0005 agree, 2 and 3 do not.
constexpr double kTolerance = 1e-3;

// Walks both values side by side and extends `path` on the way down: {"a":{"b":[1,2]}} against
// {"a":{"b":[1,3]}} adds "a.b[1]: the reference has 2, found 3".
void compare(const std::string& path, const json& reference, const json& state, std::vector<std::string>& out) {
    const auto shown = [](const json& v) { return v.is_null() ? std::string("nothing") : v.dump(); };
    if (reference.is_number() && state.is_number()) {
        if (std::abs(reference.get<double>() - state.get<double>()) > kTolerance)
            out.push_back(path + ": the reference has " + shown(reference) + ", found " + shown(state));
        return;
    }
    // A key one side lacks is compared as null, so a stored null and an absent key count as equal.
    // Keys found just in the state come after those of the reference.
    if (reference.is_object() && state.is_object()) {
        for (const auto& [key, value] : reference.items())
            compare(path.empty() ? key : path + "." + key, value, state.contains(key) ? state[key] : json(), out);
        for (const auto& [key, value] : state.items())
            if (!reference.contains(key)) compare(path.empty() ? key : path + "." + key, json(), value, out);
        return;
    }
    if (reference.is_array() && state.is_array() && reference.size() == state.size()) {
        for (std::size_t i = 0; i < reference.size(); ++i)
            compare(path + "[" + std::to_string(i) + "]", reference[i], state[i], out);
        return;
    }
    // Values of other or differing types must match exactly. Arrays of unequal length end here too
    // and are reported whole, with no element-by-element pairing.
    if (reference != state) out.push_back(path + ": the reference has " + shown(reference) + ", found " + shown(state));
}

}  // namespace

json comparableState(const json& state) {
    json comparable = state;
    // Each of these must be an object where present, since erasing by key throws on other JSON
    // types.
    for (const char* shown : {"message", "balloon"})
        if (comparable.contains(shown)) comparable[shown].erase("text");
    if (comparable.contains("prefs")) {
        json& prefs = comparable["prefs"];
        for (std::string_view key :
             {PrefUtils::KEY_LANG, PrefUtils::KEY_SERVER_SEND_TIME, PrefUtils::KEY_USER_ID, PrefUtils::KEY_PUSH_TOKEN})
            prefs.erase(std::string(key));
        // An item not held reads as one never given, so a reference does not change with every item
        // another day adds to the pack and its set-ups clear.
        for (auto it = prefs.begin(); it != prefs.end();) {
            // `erase` already returns the next entry, so the iterator moves on only when the entry
            // stays.
            if (it.key().starts_with(PrefUtils::KEY_ITEM_HAVE_) && it.value() == 0)
                it = prefs.erase(it);
            else
                ++it;
        }
    }
    return comparable;
}

// Both sides are filtered, so a reference that still holds an excluded key does not differ for it.
std::vector<std::string> stateDifferences(const json& reference, const json& state) {
    std::vector<std::string> differences;
    compare("", comparableState(reference), comparableState(state), differences);
    return differences;
}

}  // namespace corvane::script
