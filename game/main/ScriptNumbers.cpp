// Script number parsing.
#include "game/main/ScriptNumbers.hpp"

#include <charconv>
#include <cmath>

namespace corvane {

namespace {

// Returns a view into the caller's text, so nothing is copied; text of only white space comes back
// empty and is refused by parseWhole.
std::string_view trimmed(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// from_chars takes a minus but no plus.
std::string_view withoutPlus(std::string_view s) {
    // The plus goes only when no minus follows: "+5" reads as 5, while "+-5" keeps its plus and is
    // refused instead of passing as -5.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    return s;
}

template <class T>
std::optional<T> parseWhole(std::string_view text) {
    const std::string_view s = withoutPlus(trimmed(text));
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character it cannot use, so the end is checked too: "12x"
    // yields 12 but is refused.
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> parseScriptInt(std::string_view text) { return parseWhole<int>(text); }

std::optional<float> parseScriptFloat(std::string_view text) {
    std::optional<float> v = parseWhole<float>(text);
    // from_chars also accepts "inf" and "nan" for a float.
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<glm::vec3> parseScriptPosition(std::string_view text) {
    glm::vec3 p(0);
    for (int i = 0; i < 3; ++i) {
        // The last part takes all that remains, so "1_2_3_4" fails on "3_4".
        const std::size_t end = i < 2 ? text.find('_') : text.size();
        if (end == std::string_view::npos) return std::nullopt;
        const std::optional<int> v = parseScriptInt(text.substr(0, end));
        if (!v) return std::nullopt;
        p[i] = static_cast<float>(*v);
        text.remove_prefix(i < 2 ? end + 1 : end);
    }
    return p;
}

}  // namespace corvane
