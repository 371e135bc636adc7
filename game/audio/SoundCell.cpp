/*
 * Registers the music room's row component, which adds nothing to TitleRowCell.
 */
#include "game/audio/SoundCell.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(SoundCell);

}  // namespace corvane
