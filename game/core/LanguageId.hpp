// The languages the game is played in. Declared below the localisation so that the constants and
// the saved settings can name a language; the rest of LangUtils stands on them.
#pragma once

namespace corvane::LangUtils {

// The value is what the preference store keeps.
enum class LANGUAGE : int { JAPANESE = 22, ENGLISH = 10, RUSSIAN = 30, ZH_CN = 40, ZH_TW = 41, KOREA = 23 };

}  // namespace corvane::LangUtils
