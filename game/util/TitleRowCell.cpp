/*
 * Paints a list row's title, whose colour is the row's only record of being marked. Nothing here
 * handles btnSelect, so the row's user connects the tap.
 */
#include "game/util/TitleRowCell.hpp"

#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

void TitleRowCell::reflect(Reflector& r) {
    r.field("textTitle", textTitle);
    r.field("btnSelect", btnSelect);
}

void TitleRowCell::awake() { LangUtils::applyFont(textTitle.get(), LangUtils::FONTTYPE::SERIOUS); }

void TitleRowCell::selected(bool isSelected) {
    if (Text* title = textTitle.get()) title->setColor(isSelected ? Color{1, 0, 0, 1} : Color::white());
}

}  // namespace corvane
