// What the title screen looks and sounds like for the saved progress: its picture, its logo and
// its music, the continue label, and whether push messages are handled on this visit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane::TitleLook {

inline constexpr std::string_view TITLE_IMAGE_PATH = "Textures/Title/";
inline constexpr std::string_view LOGO_IMAGE_PREFIX = "Textures/Title/title_logo_font_";

struct Look {
    std::string image;  // the picture's name under TITLE_IMAGE_PATH
    bool logoShown = true;
    std::optional<Color> logoColor;    // a tint for the logo; none keeps the authored one
    std::optional<std::string> music;  // none: the music stops
};

// The look for a cleared game, or else for the saved round and day.
Look forProgress(bool gameClear, int round, int day);

// The continue button's label: a fresh game, a cleared one, or a saved day before and after the
// main scene has been visited in this run.
LangUtils::KEY continueLabel(int day, bool gameClear, bool startGameFlg);

// The logo picture for the stored language, named as the language enumeration writes it.
std::string logoImage(LangUtils::LANGUAGE lang);

// Whether this title visit switches push handling on: on Android at the furthest day 8, on iOS
// the same except right after the finish, and anywhere once the topics screen has switched it on.
bool handlesPush(std::string_view platform, int maxDay, bool fromGameClear, bool pushSettingOpened);

}  // namespace corvane::TitleLook
