/*
 * Only the device call depends on the capability and the stored setting; the sound is requested
 * outside that condition, with no delay.
 */
#include "game/audio/Vibrate.hpp"

#include <string>

#include "engine/platform/Platform.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/PrefUtils.hpp"

namespace corvane {

void vibrate() {
    Vibration& device = Platform::current().vibration();
    if (device.canVibrate() && PrefUtils::loadSettingVibe()) device.vibrate();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(std::string(AudioDefine::SE_VIBE), 0);
}

}  // namespace corvane
