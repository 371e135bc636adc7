// The flag-list format; see FlagEntity.hpp.
#include "game/core/FlagEntity.hpp"

#include "game/core/TableError.hpp"

namespace corvane {

std::vector<FlagEntity> parseFlag(std::string_view flagStr) {
    std::vector<FlagEntity> flags;
    if (flagStr.empty()) return flags;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = flagStr.find(' ', start);
        // When no space is left, npos is passed on as the length, which takes the rest of the
        // text.
        const std::string_view piece = flagStr.substr(start, space == std::string_view::npos ? space : space - start);
        const std::size_t colon = piece.find(':');
        // A doubled, leading or trailing space makes an empty piece, which has no ":" and so
        // throws as well.
        if (colon == std::string_view::npos) throw DataError("expected a flag name:value, found " + quoteField(piece));
        // A second ":" ends the value: "a:b:c" gives (a, b) and the rest of the piece is dropped.
        const std::size_t next = piece.find(':', colon + 1);
        flags.emplace_back(std::string(piece.substr(0, colon)),
                           std::string(piece.substr(
                               colon + 1, next == std::string_view::npos ? std::string_view::npos : next - colon - 1)));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    return flags;
}

}  // namespace corvane
