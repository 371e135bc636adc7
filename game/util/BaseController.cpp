/*
 * Locks out repeated taps with one flag that a delayed callback clears.
 */
#include "game/util/BaseController.hpp"

namespace corvane {

bool _BaseController::isDoubleTapped(float unlockTime) {
    if (tapped) return true;
    tapped = true;
    invoke(unlockTime, [this] { tapped = false; });
    return false;
}

}  // namespace corvane
