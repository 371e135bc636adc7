// The platform for tests: every service records what it was asked, and the clock, the language
// and the environment are set by the test. Nothing reaches the real machine; push messages and
// tokens are injected by hand.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Platform.hpp"

namespace corvane {

class TestEnvironment : public Environment {
public:
    std::optional<std::string> get(std::string_view name) const override;
    void set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }
    void unset(const std::string& name) { values_.erase(name); }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

class TestClock : public WallClock {
public:
    LocalDateTime now() const override { return now_; }
    void set(LocalDateTime now) { now_ = now; }

private:
    LocalDateTime now_{2024, 1, 1, 12, 0, 0};
};

class TestDeviceInfo : public DeviceInfo {
public:
    std::string language = "en";
    std::string version = CORVANE_VERSION;
    std::string platform = "Test";

    std::string systemLanguage() const override { return language; }
    std::string appVersion() const override { return version; }
    std::string platformName() const override { return platform; }
};

class TestVibration : public Vibration {
public:
    bool available = true;
    int vibrations = 0;  // calls made while available

    bool canVibrate() const override { return available; }
    void vibrate() override {
        if (available) ++vibrations;
    }
};

class TestUrlOpener : public UrlOpener {
public:
    std::vector<std::string> opened;  // addresses that passed the filter
    bool launchSucceeds = true;

protected:
    bool launch(std::string_view url) override {
        opened.emplace_back(url);
        return launchSucceeds;
    }
};

class TestShare : public Share {
public:
    std::vector<ShareRequest> requests;
    // What every share reports back.
    ShareReceipt receipt;
    ShareReceipt share(const ShareRequest& request) override {
        requests.push_back(request);
        return receipt;
    }
};

class TestPushMessaging : public PushMessaging {
public:
    void injectToken(const std::string& token) { deliverToken(token); }
    void injectMessage(const PushData& data) { deliverMessage(data); }
};

class TestAnalytics : public Analytics {
public:
    int logins = 0;
    void logLogin() override { ++logins; }
};

class TestReviewService : public ReviewService {
public:
    bool available = true;
    bool requestSucceeds = true;
    bool launchSucceeds = true;
    int requests = 0;
    int launches = 0;

    bool isAvailable() const override { return available; }
    void requestReview(Done done) override;
    void launchReview(Done done) override;

private:
    bool haveTicket_ = false;
};

class TestPlatform : public Platform {
public:
    // The data folder defaults to one "corvane-test-PID" under the system's temporary folder per process.
    TestPlatform();
    explicit TestPlatform(DataFolder folder);

    // Files the screen capture was asked to write; the default writer records and writes nothing.
    std::vector<std::filesystem::path> captures;
    // Makes the HTTP transports the services ask for; none: offline transports, nothing is sent.
    HttpTransportMaker httpTransports;

    const DataFolder& dataFolder() const override { return folder_; }
    TestDeviceInfo& device() override { return device_; }
    TestVibration& vibration() override { return vibration_; }
    TestUrlOpener& urls() override { return urls_; }
    ScreenCapture& screenCapture() override { return capture_; }
    TestShare& share() override { return share_; }
    Clipboard& clipboard() override { return clipboard_; }
    TestPushMessaging& push() override { return push_; }
    TestAnalytics& analytics() override { return analytics_; }
    TestReviewService& review() override { return review_; }
    TestClock& clock() override { return clock_; }
    TestEnvironment& environment() override { return environment_; }
    std::unique_ptr<HttpTransport> openHttpTransport(const HttpTransportOptions& options) override {
        return httpTransports ? httpTransports(options) : makeOfflineHttpTransport();
    }

private:
    DataFolder folder_;
    TestDeviceInfo device_;
    TestVibration vibration_;
    TestUrlOpener urls_;
    ScreenCapture capture_{folder_};
    TestShare share_;
    Clipboard clipboard_;
    TestPushMessaging push_;
    TestAnalytics analytics_;
    TestReviewService review_;
    TestClock clock_;
    TestEnvironment environment_;
};

}  // namespace corvane
