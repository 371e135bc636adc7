/*
 * Maps a system language code to the number stored in the play record: the code is normalised,
 * Chinese variants are settled first, and the rest is looked up by base language.
 */
#include "game/services/SystemLanguageNumber.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace corvane {
namespace {

// ISO 639 codes (with the old aliases some systems still send) to the platform's numbers.
constexpr std::pair<std::string_view, int> kNumbers[] = {
    {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},  {"cs", 7},
    {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15},
    {"el", 16}, {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"in", 20}, {"it", 21},
    {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26}, {"nn", 26}, {"pl", 27},
    {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sh", 31}, {"sr", 31}, {"hr", 31}, {"bs", 31}, {"sk", 32},
    {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39},
};

}  // namespace

int systemLanguageNumber(std::string_view code) {
    std::string lower(code);
    // "zh_TW" and "zh-tw" become the same text, so the prefixes below need one spelling only.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return c == '_' ? '-' : static_cast<char>(std::tolower(c)); });
    // Chinese by script, or by the region that implies one; plain "zh" is Chinese (6).
    if (lower.starts_with("zh-")) {
        // Prefixes let longer codes match: "zh-Hant-HK" gives 41, and "zh-Hans-HK" gives 40
        // because its script comes before its region. Other regions fall through to 6.
        for (std::string_view traditional : {"zh-hant", "zh-tw", "zh-hk", "zh-mo"})
            if (lower.starts_with(traditional)) return 41;
        for (std::string_view simplified : {"zh-hans", "zh-cn", "zh-sg"})
            if (lower.starts_with(simplified)) return 40;
    }
    // "pt_BR" is looked up as "pt" and gives 28. Without a '-' the whole code is the base; an
    // empty one matches no entry.
    std::string_view base = std::string_view(lower).substr(0, lower.find('-'));
    for (auto& [name, number] : kNumbers)
        if (name == base) return number;
    return SYSTEM_LANGUAGE_UNKNOWN;
}

}  // namespace corvane
