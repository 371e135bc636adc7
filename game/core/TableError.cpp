// Formatting of table data errors; see TableError.hpp.
#include "game/core/TableError.hpp"

namespace corvane {

std::string quoteField(std::string_view s) {
    constexpr std::size_t kMax = 40;
    if (s.size() <= kMax) return "\"" + std::string(s) + "\"";
    // Byte 40 may fall inside a UTF-8 character, so the cut steps back over continuation bytes: a
    // three-byte character starting at byte 39 moves it to 39 and is dropped whole.
    std::size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(s.substr(0, cut)) + "...\"";
}

std::string TableError::format() const {
    return resource + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

}  // namespace corvane
