// The few lines every screen starts with: a text or a button given its font and its interface text
// by key, and a button given what its tap does. Missing elements are skipped, as LangUtils skips them.
#pragma once

#include <functional>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane::ScreenLabels {

void label(Text* text, LangUtils::FONTTYPE font, LangUtils::KEY key);
void label(Button* button, LangUtils::FONTTYPE font, LangUtils::KEY key, std::function<void()> onClick);

}  // namespace corvane::ScreenLabels
