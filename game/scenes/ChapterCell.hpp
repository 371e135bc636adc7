// One row of the chapter screen: the chapter's title, red while it is the marked row.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "game/util/TitleRowCell.hpp"

namespace corvane {

class ChapterCell : public TitleRowCell {
    CORVANE_COMPONENT(ChapterCell)
};

}  // namespace corvane
