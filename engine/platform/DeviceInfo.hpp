// Facts about the device the game runs on.
#pragma once

#include <string>

namespace corvane {

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    // The system language as a short code: "ja", "en", "ko", "ru", "fr", and for Chinese the
    // script form "zh-Hans" or "zh-Hant". "en" when the system names none.
    virtual std::string systemLanguage() const = 0;
    // The application's version string, e.g. "1.2.0".
    virtual std::string appVersion() const = 0;
    // The running platform's name, e.g. "Linux", "Android", "IPhonePlayer".
    virtual std::string platformName() const = 0;
};

}  // namespace corvane
