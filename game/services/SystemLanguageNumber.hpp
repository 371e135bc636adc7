// The play record's language number: the device's system language in the platform numbering that
// the game's LANGUAGE values also use (10 English, 22 Japanese, 23 Korean, 30 Russian, 40/41
// simplified/traditional Chinese, ... 42 not determined).
#pragma once

#include <string_view>

namespace corvane {

inline constexpr int SYSTEM_LANGUAGE_UNKNOWN = 42;

// From a language code as the device reports it ("fr", "pt-BR", "zh-Hant", "zh_TW"); the case of
// the code does not matter.
int systemLanguageNumber(std::string_view code);

}  // namespace corvane
