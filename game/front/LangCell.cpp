// Language screen row; see LangCell.hpp.
#include "game/front/LangCell.hpp"

#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(LangCell);

void LangCell::reflect(Reflector& r) {
    r.field("textTitle", textTitle);
    r.field("btnSelect", btnSelect);
}

void LangCell::awake() { LangUtils::applyFont(textTitle.get(), LangUtils::FONTTYPE::SERIOUS); }

void LangCell::selected(bool isSelected) {
    if (Text* title = textTitle.get()) title->setColor(isSelected ? Color{1, 0, 0, 1} : Color::white());
}

}  // namespace corvane
