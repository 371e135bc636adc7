/*
 * Exposes the parts of a list row to the controllers that instantiate it, which fill in the texts
 * and connect the button; the cell itself only sets its title font.
 */
#include "game/scenes/IndexCell.hpp"

#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(IndexCell);

void IndexCell::reflect(Reflector& r) {
    r.field("thumbnailImage", thumbnailImage);
    r.field("imageSelected", imageSelected);
    r.field("textTitle", textTitle);
    r.field("btnSelect", btnSelect);
}

void IndexCell::awake() { LangUtils::applyFont(textTitle.get(), LangUtils::FONTTYPE::SERIOUS); }

}  // namespace corvane
