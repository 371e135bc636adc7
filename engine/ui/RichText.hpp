// Colour tags in UI texts: "<color=#RRGGBBAA>…</color>", "#RRGGBB", a colour name ("red") and
// nesting. A tag that does not parse, an unknown tag and a closing tag with nothing open are shown
// as written; a colour left open runs to the end of the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.hpp"

namespace corvane {

// A stretch of text in one colour; none means the text component's own colour.
struct TextSpan {
    std::u32string text;
    std::optional<Color> color;

    bool operator==(const TextSpan&) const = default;
};

// Splits UTF-8 `text` into spans (carriage returns dropped, invalid bytes replaced). Without
// `richText` the whole text is one span, tags included.
std::vector<TextSpan> parseRichText(std::string_view text, bool richText = true);

// The characters a reveal counts: every code point shown, tags and line feeds excluded.
int visibleCharacterCount(std::string_view text, bool richText = true);

// A colour named in a tag ("red", "white" ...), or a hex colour; none when neither.
std::optional<Color> parseTagColor(std::string_view value);

}  // namespace corvane
