// Per-language layout rules and the two character escapes shared by tables and language files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::LangCustomUtils {

inline constexpr std::string_view CHAR_COMMMA = "<MP_COMMA>";
inline constexpr std::string_view CHAR_DQ = "<MP_DQ>";

// True when the stored language is laid out the English way (English or Russian): texts wrap at
// spaces.
bool isAdjustTypeEnglish();

// True when the stored language spaces its words and wraps at those spaces: English, Russian and
// Korean.
bool wrapsAtSpaces();

// In languages that do not wrap at spaces every space becomes a no-break space, so that lines
// never wrap at a space. The screens know it as TobelUtils::replaceNonBreakingSpace.
std::string replaceNonBreakingSpace(const std::string& text);

// In every field, first each CHAR_COMMMA becomes a comma, then each CHAR_DQ a double quote.
void convertMpChar(std::vector<std::string>& tokens);

}  // namespace corvane::LangCustomUtils
