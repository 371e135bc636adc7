// Texts, fonts and per-language sizes applied to interface elements; see LangUtils.hpp.
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane::LangUtils {

namespace {

// Writes texts, fonts and sizes into interface elements. Calls for a button reach its label
// through labelOf and calls for a text go through present; both log a missing element under the
// operation's name, and the caller then writes nothing. Texts come from Get and fonts from
// getFont, so Init has to run before these calls.
Text* labelOf(Button* button, std::string_view operation) {
    if (!button) {
        LogUtils::warning("{}: no button", operation);
        return nullptr;
    }
    Text* label = button->gameObject().getComponentInChildren<Text>(true);
    if (!label) LogUtils::warning("{}: button {} has no text", operation, button->gameObject().name());
    return label;
}

bool present(Text* text, std::string_view operation) {
    if (!text) LogUtils::warning("{}: no text", operation);
    return text != nullptr;
}

}  // namespace

void applyLangForButton(Button* button, KEY key) {
    if (Text* label = labelOf(button, "applyLangForButton")) label->text = Get(key);
}

// Goes by the key's name, so both overloads share one null check and one lookup.
void applyLangForText(Text* text, KEY key) { applyLangForText(text, keyName(key)); }

void applyLangForText(Text* text, std::string_view key) {
    if (present(text, "applyLangForText")) text->text = Get(key);
}

void applyFont(Text* text, FONTTYPE type) { applyFontForText(text, getFont(type)); }

void applyFont(Button* button, FONTTYPE type) { applyFontForButton(button, getFont(type)); }

void applyFontForText(Text* text, const std::string& font) {
    if (present(text, "applyFont")) text->font = font;
}

void applyFontForButton(Button* button, const std::string& font) {
    if (Text* label = labelOf(button, "applyFont")) label->font = font;
}

void applyButtonTextSizeIfLang(LANGUAGE lang, Button* button, int size) {
    // Compares with the stored language, not langCurrent; Init sets both. The test comes before
    // labelOf, so a missing button is reported only when the size would apply.
    if (PrefUtils::loadLang() != lang) return;
    if (Text* label = labelOf(button, "applyButtonTextSizeIfLang")) label->fontSize = size;
}

void applyTextSizeIfLang(LANGUAGE lang, Text* text, int size) {
    // The order of the two conditions matters: present logs, so put first it would warn about a
    // missing text in the other languages too.
    if (PrefUtils::loadLang() == lang && present(text, "applyTextSizeIfLang")) text->fontSize = size;
}

void applyTextLineSpaceIfLang(LANGUAGE lang, Text* text, float lineSpacing) {
    if (PrefUtils::loadLang() == lang && present(text, "applyTextLineSpaceIfLang")) text->lineSpacing = lineSpacing;
}

}  // namespace corvane::LangUtils
