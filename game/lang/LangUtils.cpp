// The language in force; see LangUtils.hpp.
#include "game/lang/LangUtils.hpp"

#include <algorithm>

#include "engine/platform/Platform.hpp"
#include "engine/resources/Resources.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/lang/LangFile.hpp"

namespace corvane::LangUtils {

// Keeps the language in force in the shared variables below. Init fills them: it stores the
// choice, then sets the fonts, the texts and the scenario folder, with file and folder names taken
// from one table. Get and getFont only read what the last load left. After resetState the texts
// and font names are empty, so Init has to run before Get can find anything.
std::unordered_map<std::string, std::string> sDictionary;
LANGUAGE langCurrent = GameDefine::LANG_DEFAULT;
std::string fontGirl;
std::string fontSerious;
std::string fontPhone;

void resetState() {
    sDictionary.clear();
    langCurrent = GameDefine::LANG_DEFAULT;
    fontGirl.clear();
    fontSerious.clear();
    fontPhone.clear();
}

namespace {

struct LanguageInfo {
    LANGUAGE lang;
    std::string_view name;
    std::string_view file;
    std::string_view folder;
};

// The first row is also infoOf's fallback, so Japanese has to stay first. A language without a row
// would get the Japanese file and folder but an empty languageName.
constexpr std::array<LanguageInfo, 6> kLanguages{{
    {LANGUAGE::JAPANESE, "JAPANESE", "japanese", "Scenario/"},
    {LANGUAGE::ENGLISH, "ENGLISH", "english", "Scenario_english/"},
    {LANGUAGE::RUSSIAN, "RUSSIAN", "russian", "Scenario_russian/"},
    {LANGUAGE::ZH_CN, "ZH_CN", "zh_cn", "Scenario_zhcn/"},
    {LANGUAGE::ZH_TW, "ZH_TW", "zh_tw", "Scenario_zhtw/"},
    {LANGUAGE::KOREA, "KOREA", "korea", "Scenario_korea/"},
}};

// The table row of `lang`; Japanese for a value that names no member.
const LanguageInfo& infoOf(LANGUAGE lang) {
    for (const LanguageInfo& info : kLanguages)
        if (info.lang == lang) return info;
    return kLanguages[0];
}

// The old texts go first, so a file that cannot be read leaves the dictionary empty instead of
// showing texts of the previous language.
void loadDictionary(LANGUAGE lang) {
    sDictionary.clear();
    const std::string path = "Lang/Common/" + getLangFileName(lang);
    const std::optional<std::string> text = Resources::instance().loadText(path);
    if (!text) return;  // the resource layer has logged it
    for (LangFileEntry& entry : readLangFile(*text)) {
        // emplace leaves an existing key alone. The key is passed as a copy because the warning
        // still needs it, while the text can be moved.
        if (!sDictionary.emplace(entry.key, std::move(entry.text)).second)
            LogUtils::warning("{}:{}: key {} given again; the first one stays", path, entry.line, entry.key);
    }
}

}  // namespace

// The enum value is the index: KEY and KEY_NAMES expand from the same list and so stay in step.
// There is no range check, so `key` must be a member.
std::string_view keyName(KEY key) { return KEY_NAMES[static_cast<std::size_t>(key)]; }

std::string_view languageName(LANGUAGE lang) {
    for (const LanguageInfo& info : kLanguages)
        if (info.lang == lang) return info.name;
    return {};
}

// The comparison is exact, case included: "KOREA" gives a member, "korea" gives none.
std::optional<LANGUAGE> languageNamed(std::string_view name) {
    for (const LanguageInfo& info : kLanguages)
        if (info.name == name) return info.lang;
    return std::nullopt;
}

void Init(LANGUAGE lang) {
    langCurrent = lang;
    PrefUtils::saveLang(lang);
    applyFontFile(lang);
    loadDictionary(lang);
    applyScenarioLang(lang);
}

std::string Get(KEY key) { return Get(keyName(key)); }

// The text is returned by value, so it stays valid when a later Init clears the dictionary.
std::string Get(std::string_view key) {
    const auto it = sDictionary.find(std::string(key));
    if (it != sDictionary.end()) return it->second;
    LogUtils::error("key={}", key);
    LogUtils::error("LangUtils.Get: no text for this key in the language file of {}", languageName(langCurrent));
    return {};
}

LANGUAGE getTerminalLang() {
    std::string code = Platform::current().device().systemLanguage();
    // Keeps what stands before the first separator, so "en-US" and "en_US" both become "en"; a
    // code without one stays whole.
    code = code.substr(0, code.find_first_of("-_"));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    if (code == "ja") return LANGUAGE::JAPANESE;
    if (code == "ko") return LANGUAGE::KOREA;
    if (code == "en") return LANGUAGE::ENGLISH;
    if (code == "ru") return LANGUAGE::RUSSIAN;
    return GameDefine::LANG_DEFAULT;
}

LANGUAGE getCurrentLang() { return langCurrent; }

std::string getLangFileName(LANGUAGE lang) { return std::string(infoOf(lang).file); }

std::string getScenarioFolder(LANGUAGE lang) { return std::string(infoOf(lang).folder); }

std::string getFontName(LANGUAGE lang, FONTTYPE type) {
    // Korean has one font for all types, so `type` matters only for the other languages.
    if (lang == LANGUAGE::KOREA) return "Fonts/SCDream4";
    switch (type) {
        case FONTTYPE::SERIOUS: return "Fonts/mplus-1p-regular";
        case FONTTYPE::PHONE: return "Fonts/PixelMplus12-Regular";
        default: return "Fonts/JKG-M_3";
    }
}

// The reference is to the shared string itself, so a later applyFontFile changes what the holder
// reads.
const std::string& getFont(FONTTYPE type) {
    switch (type) {
        case FONTTYPE::SERIOUS: return fontSerious;
        case FONTTYPE::PHONE: return fontPhone;
        default: return fontGirl;
    }
}

void applyScenarioLang(LANGUAGE lang) { GameDefine::PATH_SCENARIO = getScenarioFolder(lang); }

void applyFontFile(LANGUAGE lang) {
    fontGirl = getFontName(lang, FONTTYPE::CUTE);
    fontSerious = getFontName(lang, FONTTYPE::SERIOUS);
    fontPhone = getFontName(lang, FONTTYPE::PHONE);
    // A missing font is only logged; its name stays in force.
    for (const std::string* font : {&fontGirl, &fontSerious, &fontPhone})
        if (!Resources::instance().exists(*font, ResourceKind::Font)) LogUtils::error("font missing: {}", *font);
}

}  // namespace corvane::LangUtils
