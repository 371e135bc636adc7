// Device facts, vibration, analytics and review on the desktop.
#include "engine/log/Log.hpp"
#include "engine/platform/desktop/DesktopServices.hpp"
#include "engine/platform/desktop/LocaleLanguage.hpp"

namespace corvane {

std::string DesktopDeviceInfo::systemLanguage() const {
    // POSIX precedence: the first of these that is set and not empty decides.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::optional<std::string> value = env_.get(variable);
        if (value && !value->empty()) return languageFromLocale(*value);
    }
    return "en";
}

std::string DesktopDeviceInfo::appVersion() const { return CORVANE_VERSION; }

std::string DesktopDeviceInfo::platformName() const {
#if defined(__APPLE__)
    return "macOS";
#elif defined(_WIN32)
    return "Windows";
#elif defined(__linux__)
    return "Linux";
#else
    return "Desktop";
#endif
}

void DesktopVibration::vibrate() { Log::debug("vibration: this device has none"); }

void DesktopAnalytics::logLogin() { Log::debug("analytics: login"); }

void DesktopReviewService::requestReview(Done done) {
    Log::debug("review: no in-app review on this platform");
    if (done) done(false);
}

void DesktopReviewService::launchReview(Done done) {
    if (done) done(false);
}

}  // namespace corvane
