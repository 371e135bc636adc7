// The language file format: tab-separated key and text, one per line. Lines that start with "//"
// and empty lines are skipped, and so is a line with fewer than two fields; the escapes apply to
// every field, and in the text each backslash-"n" becomes a line feed. Fields after the second are
// ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct LangFileEntry {
    std::string key;
    std::string text;
    int line = 0;  // 1-based
};

// The entries of a language file in file order (a key given twice appears twice).
std::vector<LangFileEntry> readLangFile(std::string_view text);

}  // namespace corvane
