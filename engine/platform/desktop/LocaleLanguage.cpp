#include "engine/platform/desktop/LocaleLanguage.hpp"

#include <cctype>

namespace corvane {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool allLetters(std::string_view s) {
    for (char c : s)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::string languageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; BCP 47 style "zh-Hant-TW" is accepted too.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::size_t cut = locale.find_first_of("_-");
    std::string language = lower(locale.substr(0, cut));
    if (language.size() < 2 || language.size() > 3 || !allLetters(language)) return "en";
    if (language != "zh") return language;

    // The next part is a script ("Hant") or a territory ("TW"); either may mark traditional script.
    std::string_view rest = cut == std::string_view::npos ? std::string_view() : locale.substr(cut + 1);
    std::string next = lower(rest.substr(0, rest.find_first_of("_-")));
    if (next == "hant" || next == "tw" || next == "hk" || next == "mo") return "zh-Hant";
    return "zh-Hans";
}

}  // namespace corvane
