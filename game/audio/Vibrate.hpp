// The scripted "vibrate" event: the device vibrates once when it can and the player has vibration
// on; the vibration sound plays either way, so a player without vibration still hears it.
#pragma once

namespace corvane {

void vibrate();

}  // namespace corvane
