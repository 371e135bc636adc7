// One row of the music room: the track's label and the button that plays it.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "game/util/TitleRowCell.hpp"

namespace corvane {

class SoundCell : public TitleRowCell {
    CORVANE_COMPONENT(SoundCell)
};

}  // namespace corvane
