// Shared field rules of table records; see Entity.hpp.
#include "game/core/Entity.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace corvane {

namespace {

bool isWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trimWhite(std::string_view s) {
    while (!s.empty() && isWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && isWhite(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string Entity::getValue(const std::vector<std::string>& token) {
    const auto at = static_cast<std::size_t>(index);
    // The cast wraps a negative index to a huge number, so the sign is tested on the index itself.
    if (index < 0 || at >= token.size())
        throw DataError(
            "expected at least " + std::to_string(at + 1) + " fields, found " + std::to_string(token.size()),
            token.size());
    // Advances only after the range check, so a failed read leaves the cursor where it was.
    ++index;
    return newline(token[at]);
}

int Entity::getValueInt(const std::vector<std::string>& token, int def) { return parseInt(getValue(token), def); }

std::string Entity::newline(std::string_view str) {
    std::string out;
    std::size_t done = 0;
    // Searches on from just after the last pair and copies the stretch between pairs, so each
    // character is copied once.
    for (std::size_t at = str.find("\\n"); at != std::string_view::npos; at = str.find("\\n", done)) {
        if (out.empty()) out.reserve(str.size());
        out.append(str, done, at - done);
        out += '\n';
        done = at + 2;
    }
    // After a match done is at least 2, so 0 means that no pair was found.
    if (done == 0) return std::string(str);
    out.append(str, done);
    return out;
}

std::optional<int> Entity::tryParseInt(std::string_view text) {
    text = trimWhite(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars takes a minus sign itself, so without this check "--5" would pass as 5. It also
    // turns away empty text and a lone sign.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    // Parse the magnitude wide so that the most negative value still fits.
    long long magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The whole text must be used up: "12a" stops at the "a" and fails, as does a number too long
    // for long long.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const long long value = negative ? -magnitude : magnitude;
    // "-2147483648" has a magnitude one above the largest int; it fits here only because the sign
    // was applied in the wide type.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

int Entity::parseInt(std::string_view text, int def) { return tryParseInt(text).value_or(def); }

std::optional<float> Entity::tryParseFloat(std::string_view text) {
    text = trimWhite(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Digits or a point must come first: no "inf", "nan" or hexadecimal forms.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) return std::nullopt;
    float value = 0;
    // The general format takes plain and exponent forms, so "1.5" and "15e-1" both give 1.5. The
    // sign has been removed above because from_chars does not accept a plus.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

// A missing column makes at() throw std::out_of_range rather than DataError, so the row width has
// to be checked first, for example with requireFields.
int Entity::strictInt(const std::vector<std::string>& token, std::size_t column, std::string_view field) {
    if (auto v = tryParseInt(token.at(column))) return *v;
    throw DataError(std::string(field) + ": expected an integer, found " + quoteField(token[column]), column);
}

float Entity::strictFloat(const std::vector<std::string>& token, std::size_t column, std::string_view field) {
    if (auto v = tryParseFloat(token.at(column))) return *v;
    throw DataError(std::string(field) + ": expected a decimal number, found " + quoteField(token[column]), column);
}

// The error carries token.size() as its field, the index of the first absent column.
void Entity::requireFields(const std::vector<std::string>& token, std::size_t count) {
    if (token.size() < count)
        throw DataError("expected at least " + std::to_string(count) + " fields, found " + std::to_string(token.size()),
                        token.size());
}

}  // namespace corvane
