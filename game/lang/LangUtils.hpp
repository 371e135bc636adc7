// The language in force: its interface texts by KEY, its three fonts by FONTTYPE and its folder of
// scenario tables. Interface code never holds texts or font names of its own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/core/LanguageId.hpp"

namespace corvane {
class Text;
class Button;
}  // namespace corvane

namespace corvane::LangUtils {

enum class FONTTYPE : int { CUTE = 100, SERIOUS = 200, PHONE = 300 };

// The interface text keys; a key's name is what the language files hold. Kept out of the formatter,
// which would stair-step the list.
// clang-format off
#define CORVANE_LANG_KEYS(X)                                                                             \
    X(CHAPTER_MSG_TIP) X(EXPLAIN_MENU_MSG) X(FINISH_BTN_TITLE) X(FINISH_BTN_SHARE) X(FINISH_MSG_THANKYOU) \
    X(TITLE_LOAD_INIT) X(TITLE_LOAD_CONTINUE) X(TITLE_LOAD_CONTINUE_START) X(TITLE_FILE_PROMPT)            \
    X(TITLE_BTN_OPTION) X(TITLE_BTN_CHAPTER) X(TITLE_FORCE_UPDATE_MSG) X(DEAD_BTN_RETRY) X(DEAD_BTN_SHARE) \
    X(DEAD_BTN_TITLE) X(GALLARY_MSG_STILL) X(GALLARY_MSG_HINT) X(SETTING_TITLE) X(SETTING_MENU_BIGINING)  \
    X(SETTING_MENU_GALLARY) X(SETTING_MENU_SOUND) X(SETTING_MENU_SKETCH) X(SETTING_MENU_SHARE)             \
    X(SETTING_MENU_CREDIT) X(SETTING_MENU_COMPLETE) X(SETTING_MENU_POLICY) X(SETTING_MENU_CONTACT)         \
    X(SETTING_MENU_MAOU) X(SETTING_MENU_LANG) X(SETTING_MENU_TOPIC) X(SETTING_MSG_COMPLETE) X(SPLASH_MSG)  \
    X(CONTACT_MSG_INTRO) X(CONTACT_BTN_TWITTER) X(CONTACT_BTN_GAME) X(REVIEW_MSG_INTRO) X(REVIEW_BTN_OK)   \
    X(REVIEW_BTN_CLOSE) X(PRIVATE_MSG_COMP) X(PRIVATE_MSG_DEAD_PER) X(PRIVATE_MSG_GIRL_01)                 \
    X(PRIVATE_MSG_COMP_PER) X(MESSAGE_CORVANE) X(CONFIRM_BTN_OK) X(CONFIRM_BTN_CANCEL) X(LABEL_BGM)        \
    X(LABEL_SE) X(LABEL_VIBE) X(AUDIO_BTN_OK) X(AUDIO_BTN_CANCEL) X(OTHER_BTN_TITLE) X(OTHER_BTN_SOUND)    \
    X(OTHER_BTN_GALLARY) X(OTHER_BTN_LOG) X(OTHER_BTN_DRAW_STOP) X(OTHER_BTN_CLOSE) X(URL_HP)             \
    X(URL_POLICY) X(URL_TWITTER) X(URL_GAME) X(APP_HASHTAG) X(APP_SHARE_MSG) X(MAIN_BTN_PHONE)             \
    X(MAIN_BTN_DRAW) X(MAIN_BTN_SKETCH) X(TOPIC_MSG_WAIT) X(TOPIC_MSG_ERROR) X(SAVE_MSG_DAMAGED)          \
    X(SAVE_MSG_OFF) X(SHARE_MSG_SAVED) X(SHARE_MSG_COPIED)
// clang-format on

#define CORVANE_LANG_KEY_MEMBER(name) name,
enum class KEY : int { CORVANE_LANG_KEYS(CORVANE_LANG_KEY_MEMBER) };
#undef CORVANE_LANG_KEY_MEMBER

#define CORVANE_LANG_KEY_COUNT(name) +1
#define CORVANE_LANG_KEY_NAME(name) #name,
inline constexpr std::array<std::string_view, 0 CORVANE_LANG_KEYS(CORVANE_LANG_KEY_COUNT)> KEY_NAMES{
    CORVANE_LANG_KEYS(CORVANE_LANG_KEY_NAME)};
#undef CORVANE_LANG_KEY_NAME
#undef CORVANE_LANG_KEY_COUNT

// "SPLASH_MSG" for KEY::SPLASH_MSG.
std::string_view keyName(KEY key);
// The member's name as written ("JAPANESE"); "" for a value that names no member.
std::string_view languageName(LANGUAGE lang);
// The member whose name is `name` ("KOREA"), or none.
std::optional<LANGUAGE> languageNamed(std::string_view name);

// --- state ---
extern std::unordered_map<std::string, std::string> sDictionary;
extern LANGUAGE langCurrent;
// The loaded fonts for CUTE, SERIOUS and PHONE: logical font resource names.
extern std::string fontGirl;
extern std::string fontSerious;
extern std::string fontPhone;

// No language in force: no texts, no fonts, the default language's id. Init brings one in.
void resetState();

// Makes `lang` the language in force: stores it, loads its fonts and texts, sets the scenario folder.
void Init(LANGUAGE lang);

// The text for the key; "" (after logging the failure) when the language file has none.
std::string Get(KEY key);
std::string Get(std::string_view key);

LANGUAGE getTerminalLang();
LANGUAGE getCurrentLang();
// The language file name ("english"); a value that names no member gives the Japanese one.
std::string getLangFileName(LANGUAGE lang);
// The folder of the language's scenario tables ("Scenario_english/"); Japanese for a non-member.
std::string getScenarioFolder(LANGUAGE lang);
// The font resource that `type` takes in `lang` ("Fonts/SCDream4" in Korean).
std::string getFontName(LANGUAGE lang, FONTTYPE type);

// The loaded font of `type`: CUTE fontGirl, SERIOUS fontSerious, PHONE fontPhone, any other fontGirl.
const std::string& getFont(FONTTYPE type);

void applyScenarioLang(LANGUAGE lang);
void applyFontFile(LANGUAGE lang);

// Interface elements. A button's label is the first text on or under its object; a missing element
// or label is logged and skipped.
void applyLangForButton(Button* button, KEY key);
void applyLangForText(Text* text, KEY key);
void applyLangForText(Text* text, std::string_view key);
void applyFont(Text* text, FONTTYPE type);
void applyFont(Button* button, FONTTYPE type);
void applyFontForText(Text* text, const std::string& font);
void applyFontForButton(Button* button, const std::string& font);
// Only while the stored language is `lang`.
void applyButtonTextSizeIfLang(LANGUAGE lang, Button* button, int size);
void applyTextSizeIfLang(LANGUAGE lang, Text* text, int size);
void applyTextLineSpaceIfLang(LANGUAGE lang, Text* text, float lineSpacing);

}  // namespace corvane::LangUtils
