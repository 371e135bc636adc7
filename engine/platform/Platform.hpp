// The platform services that engine and game code may use, and the process-wide access point.
//
// The executable installs one implementation (the desktop one, or the test one in tests) before
// the first scene loads. Without one, `Platform::current()` logs once and falls back to a test
// platform, so nothing reaches the real machine by accident.
#pragma once

#include "engine/platform/Analytics.hpp"
#include "engine/platform/Clipboard.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/platform/Environment.hpp"
#include "engine/platform/HttpTransport.hpp"
#include "engine/platform/PushMessaging.hpp"
#include "engine/platform/ReviewService.hpp"
#include "engine/platform/ScreenCapture.hpp"
#include "engine/platform/Share.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/platform/Vibration.hpp"
#include "engine/platform/WallClock.hpp"

namespace corvane {

class Platform {
public:
    Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform() = default;

    virtual const DataFolder& dataFolder() const = 0;
    virtual DeviceInfo& device() = 0;
    virtual Vibration& vibration() = 0;
    virtual UrlOpener& urls() = 0;
    virtual ScreenCapture& screenCapture() = 0;
    virtual Share& share() = 0;
    virtual Clipboard& clipboard() = 0;
    virtual PushMessaging& push() = 0;
    virtual Analytics& analytics() = 0;
    virtual ReviewService& review() = 0;
    virtual WallClock& clock() = 0;
    virtual Environment& environment() = 0;
    // A new HTTP transport for the online services; an offline one where the platform has none.
    virtual std::unique_ptr<HttpTransport> openHttpTransport(const HttpTransportOptions& options) = 0;

    // The installed platform (or the fallback).
    static Platform& current();
    // Makes `platform` current; the caller keeps it alive until it installs another or nullptr.
    static void install(Platform* platform);
};

}  // namespace corvane
