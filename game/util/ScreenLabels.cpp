/*
 * Gives an element its font and its text by key, passing null on to LangUtils; the tap handler
 * needs a null check because it touches the button directly.
 */
#include "game/util/ScreenLabels.hpp"

namespace corvane::ScreenLabels {

void label(Text* text, LangUtils::FONTTYPE font, LangUtils::KEY key) {
    LangUtils::applyFont(text, font);
    LangUtils::applyLangForText(text, key);
}

void label(Button* button, LangUtils::FONTTYPE font, LangUtils::KEY key, std::function<void()> onClick) {
    LangUtils::applyFont(button, font);
    LangUtils::applyLangForButton(button, key);
    if (button && onClick) button->onClick.connect(std::move(onClick));
}

}  // namespace corvane::ScreenLabels
