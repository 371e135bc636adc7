/*
 * Registers the chapter row component so that templates can carry it.
 */
#include "game/scenes/ChapterCell.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(ChapterCell);

}  // namespace corvane
