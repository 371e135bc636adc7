// The device's vibration motor.
#pragma once

namespace corvane {

class Vibration {
public:
    virtual ~Vibration() = default;
    virtual bool canVibrate() const = 0;
    // One short vibration; nothing on a device that cannot vibrate.
    virtual void vibrate() = 0;
};

}  // namespace corvane
