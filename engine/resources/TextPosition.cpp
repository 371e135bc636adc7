/*
 * Finds a position by counting the newlines before the offset, then the characters between the
 * last of them and the offset.
 */
#include "engine/resources/TextPosition.hpp"

#include <algorithm>

namespace corvane {

TextPosition textPositionAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    TextPosition at;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++at.line;
            lineStart = i + 1;
        }
    // In "é=x", offset 2 is the '='; only the first of the two bytes of é counts, so the column is
    // 2.
    for (std::size_t i = lineStart; i < offset; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++at.column;  // skip continuation bytes
    return at;
}

std::string describePosition(std::string_view fileName, TextPosition position) {
    return std::string(fileName) + ":" + std::to_string(position.line) + ":" + std::to_string(position.column);
}

}  // namespace corvane
