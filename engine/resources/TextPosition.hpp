// Line and column of a byte in a text, for error messages that point into content files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

struct TextPosition {
    int line = 1;    // 1-based
    int column = 1;  // 1-based, in UTF-8 code points

    bool operator==(const TextPosition&) const = default;
};

// Where the byte at `offset` of `text` sits; an offset at or past the end is the end of the text.
TextPosition textPositionAt(std::string_view text, std::size_t offset);

// "file:line:column"
std::string describePosition(std::string_view fileName, TextPosition position);

}  // namespace corvane
