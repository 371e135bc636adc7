// Every text a language's content shows the player, as the game forms it from its table row or
// language-file line (markers such as <MP_COMMA> replaced, a thought in brackets, a title after
// its number), each with the file and line it comes from and the places that show it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/corvane-content/TextPlaces.hpp"

namespace corvane::content {

struct ShownText {
    std::string file;  // as the report names it
    int line = 0;
    std::string text;
    std::vector<const TextPlace*> places;
};

// Read with the game's record types; the language must be the stored one, since some records
// read differently by language. A table that does not read is left to the lint.
std::vector<ShownText> shownTexts(const std::filesystem::path& contentDir, LangUtils::LANGUAGE lang);

}  // namespace corvane::content
