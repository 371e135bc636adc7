/*
 * Holds the parts of one gallery cell for the gallery to fill in, and sets the title's font when
 * the cell wakes.
 */
#include "game/scenes/GallaryCell.hpp"

#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(GallaryCell);

void GallaryCell::reflect(Reflector& r) {
    r.field("img", img);
    r.field("maskImg", maskImg);
    r.field("btnSelect", btnSelect);
    r.field("titleText", titleText);
}

void GallaryCell::awake() { LangUtils::applyFont(titleText.get(), LangUtils::FONTTYPE::SERIOUS); }

}  // namespace corvane
