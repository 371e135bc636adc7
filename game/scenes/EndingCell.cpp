/*
 * Gives the heading and names of a credit block their font; the texts themselves are filled in by
 * EndingController once it has created the block.
 */
#include "game/scenes/EndingCell.hpp"

#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(EndingCell);

void EndingCell::reflect(Reflector& r) {
    r.field("textTitle", textTitle);
    r.field("textName", textName);
}

void EndingCell::start() {
    LangUtils::applyFont(textTitle.get(), LangUtils::FONTTYPE::SERIOUS);
    LangUtils::applyFont(textName.get(), LangUtils::FONTTYPE::SERIOUS);
}

}  // namespace corvane
