// The platform of the desktop executable: the desktop services over one data folder. The network
// client is a backend's, handed in by the executable (engine/ links none).
#pragma once

#include "engine/platform/desktop/DesktopServices.hpp"

namespace corvane {

class DesktopPlatform : public Platform {
public:
    explicit DesktopPlatform(DataFolder folder, HttpTransportMaker http = {})
        : folder_(std::move(folder)), http_(std::move(http)) {}

    const DataFolder& dataFolder() const override { return folder_; }
    DeviceInfo& device() override { return device_; }
    Vibration& vibration() override { return vibration_; }
    UrlOpener& urls() override { return urls_; }
    ScreenCapture& screenCapture() override { return capture_; }
    Share& share() override { return share_; }
    Clipboard& clipboard() override { return clipboard_; }
    PushMessaging& push() override { return push_; }
    Analytics& analytics() override { return analytics_; }
    ReviewService& review() override { return review_; }
    WallClock& clock() override { return clock_; }
    Environment& environment() override { return environment_; }
    std::unique_ptr<HttpTransport> openHttpTransport(const HttpTransportOptions& options) override {
        return http_ ? http_(options) : makeOfflineHttpTransport();
    }

private:
    DataFolder folder_;
    HttpTransportMaker http_;
    DesktopEnvironment environment_;
    DesktopDeviceInfo device_{environment_};
    DesktopVibration vibration_;
    DesktopUrlOpener urls_;
    ScreenCapture capture_{folder_};
    Clipboard clipboard_;
    DesktopShare share_{folder_, clipboard_};
    PushMessaging push_;  // no push service reaches a desktop: nothing is ever delivered
    DesktopAnalytics analytics_;
    DesktopReviewService review_;
    DesktopClock clock_;
};

}  // namespace corvane
