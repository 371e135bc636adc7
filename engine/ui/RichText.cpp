/*
 * Turns tagged UTF-8 text into coloured spans in a single pass. parseRichText decodes to code
 * points first, then copies characters into spans while a stack of open colours decides the colour
 * of each. visibleCharacterCount counts over the same spans, so its result agrees with what
 * parseRichText yields for the same richText flag.
 */
#include "engine/ui/RichText.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include <utf8.h>

namespace corvane {
namespace {

// Invalid bytes are replaced before the conversion because utf8to32 throws on malformed input.
std::u32string decode(std::string_view text) {
    std::string valid = utf8::replace_invalid(std::string(text));
    std::u32string out;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
    std::erase(out, U'\r');
    return out;
}

// Anything beyond ASCII becomes '?', so it cannot match a tag or colour name. Lowering the whole
// tag makes both tag and value case-insensitive.
std::string lowerAscii(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) out.push_back(c < 128 ? static_cast<char>(std::tolower(static_cast<int>(c))) : '?');
    return out;
}

}  // namespace

// Names match exactly and in lower case. parseRichText lowers the value beforehand; other callers
// have to do so themselves.
std::optional<Color> parseTagColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') return Color::parseHex(value);
    static const std::pair<std::string_view, Color> named[] = {
        {"aqua", {0, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"brown", {0.647f, 0.165f, 0.165f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"darkblue", {0, 0, 0.627f, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"green", {0, 0.502f, 0, 1}},
        {"grey", {0.502f, 0.502f, 0.502f, 1}},
        {"gray", {0.502f, 0.502f, 0.502f, 1}},
        {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
        {"lime", {0, 1, 0, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"maroon", {0.502f, 0, 0, 1}},
        {"navy", {0, 0, 0.502f, 1}},
        {"olive", {0.502f, 0.502f, 0, 1}},
        {"orange", {1, 0.647f, 0, 1}},
        {"purple", {0.502f, 0, 0.502f, 1}},
        {"red", {1, 0, 0, 1}},
        {"silver", {0.753f, 0.753f, 0.753f, 1}},
        {"teal", {0, 0.502f, 0.502f, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
    };
    for (const auto& [name, color] : named)
        if (name == value) return color;
    return std::nullopt;
}

// "a<color=red>b</color>c" gives three spans: "a" without colour, "b" red, "c" without colour.
std::vector<TextSpan> parseRichText(std::string_view text, bool richText) {
    std::u32string chars = decode(text);
    std::vector<TextSpan> spans;
    // A stack, so that closing an inner colour brings back the one around it.
    std::vector<Color> open;
    // Starts a new span only when the colour changes, so two neighbouring red tags around "a" and
    // "b" yield one span "ab".
    auto append = [&](std::u32string_view piece) {
        std::optional<Color> color = open.empty() ? std::nullopt : std::optional<Color>(open.back());
        if (spans.empty() || spans.back().color != color) spans.push_back({{}, color});
        spans.back().text.append(piece);
    };
    size_t i = 0;
    while (i < chars.size()) {
        if (richText && chars[i] == U'<') {
            // Takes the nearest '>'. In "1 < 2 <color=red>" the first '<' therefore reads " 2
            // <color=red" as its tag, which fails; only that '<' is then copied, and the scan
            // still reaches the real tag.
            size_t close = chars.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                std::string tag = lowerAscii(std::u32string_view(chars).substr(i + 1, close - i - 1));
                bool handled = false;
                if (tag == "/color") {
                    if (!open.empty()) {
                        open.pop_back();
                        handled = true;
                    }
                } else if (tag.starts_with("color=")) {
                    std::string value = tag.substr(6);
                    // Strips one matching pair of quotes, single or double. The length check keeps
                    // a lone quote from counting as both ends.
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front())
                        value = value.substr(1, value.size() - 2);
                    if (auto color = parseTagColor(value)) {
                        open.push_back(*color);
                        handled = true;
                    }
                }
                // Only an accepted tag is skipped whole; everything else falls through and is
                // shown character by character.
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        append(std::u32string_view(chars).substr(i, 1));
        ++i;
    }
    std::erase_if(spans, [](const TextSpan& s) { return s.text.empty(); });
    return spans;
}

// Spaces count, and so does each combining mark, since the unit is the code point.
int visibleCharacterCount(std::string_view text, bool richText) {
    int count = 0;
    for (const TextSpan& span : parseRichText(text, richText))
        count +=
            static_cast<int>(std::count_if(span.text.begin(), span.text.end(), [](char32_t c) { return c != U'\n'; }));
    return count;
}

}  // namespace corvane
