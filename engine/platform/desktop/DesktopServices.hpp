// The desktop's platform services. These are the only places where engine code reads the real
// environment and wall clock or starts another program.
#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

#include "engine/platform/Platform.hpp"

namespace corvane {

class DesktopEnvironment : public Environment {
public:
    std::optional<std::string> get(std::string_view name) const override;
};

class DesktopClock : public WallClock {
public:
    LocalDateTime now() const override;
};

// Language from LC_ALL, LC_MESSAGES or LANG (the first one set), version from the build.
class DesktopDeviceInfo : public DeviceInfo {
public:
    explicit DesktopDeviceInfo(const Environment& env) : env_(env) {}
    std::string systemLanguage() const override;
    std::string appVersion() const override;
    std::string platformName() const override;

private:
    const Environment& env_;
};

// A desktop has no vibration motor.
class DesktopVibration : public Vibration {
public:
    bool canVibrate() const override { return false; }
    void vibrate() override;
};

// Hands the address to `program` (xdg-open) as its only argument; no shell is involved. The
// launched program is reaped without waiting, on the next open and at destruction.
class DesktopUrlOpener : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~DesktopUrlOpener() override;

protected:
    bool launch(std::string_view url) override;

private:
    void reapFinished();

    std::string program_;
    std::vector<pid_t> running_;
};

// There is no share sheet: the text (and link) go to "share/share-N.txt" in the data folder and on
// the clipboard, the image is copied beside it as "share/share-N.<ext>", and the paths are logged
// and reported back so the game can tell the player.
class DesktopShare : public Share {
public:
    DesktopShare(const DataFolder& folder, Clipboard& clipboard) : folder_(folder), clipboard_(clipboard) {}
    ShareReceipt share(const ShareRequest& request) override;

private:
    const DataFolder& folder_;
    Clipboard& clipboard_;
};

// No analytics service is wired on the desktop; the event is logged at debug level.
class DesktopAnalytics : public Analytics {
public:
    void logLogin() override;
};

// Desktop stores have no in-app review; requests fail at once.
class DesktopReviewService : public ReviewService {
public:
    bool isAvailable() const override { return false; }
    void requestReview(Done done) override;
    void launchReview(Done done) override;
};

}  // namespace corvane
