// Turns a POSIX locale name ("ja_JP.UTF-8", "zh_TW", "C") into the system-language code that
// DeviceInfo reports.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

// "ja_JP.UTF-8" -> "ja"; "zh_CN" -> "zh-Hans"; "zh_TW", "zh_HK", "zh_MO" -> "zh-Hant";
// "C", "POSIX", "" or anything unreadable -> "en".
std::string languageFromLocale(std::string_view locale);

}  // namespace corvane
