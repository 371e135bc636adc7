// The base of every screen controller: the double-tap guard that button handlers call first.
#pragma once

#include "engine/core/Component.hpp"

namespace corvane {

class _BaseController : public Component {
public:
    // True when a tap is already being handled (ignore this one). Otherwise takes the lock, frees it
    // after `unlockTime` seconds and returns false.
    bool isDoubleTapped(float unlockTime);
    void unLockTapped() { tapped = false; }

    bool tapped = false;
};

}  // namespace corvane
