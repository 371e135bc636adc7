// One row of the language screen: the language's name and the button that chooses it.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "game/util/TitleRowCell.hpp"

namespace corvane {

class LangCell : public TitleRowCell {
    CORVANE_COMPONENT(LangCell)
};

}  // namespace corvane
