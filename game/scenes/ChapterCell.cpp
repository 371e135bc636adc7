#include "game/scenes/ChapterCell.hpp"

#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(ChapterCell);

void ChapterCell::reflect(Reflector& r) {
    r.field("textTitle", textTitle);
    r.field("btnSelect", btnSelect);
}

void ChapterCell::awake() { LangUtils::applyFont(textTitle.get(), LangUtils::FONTTYPE::SERIOUS); }

void ChapterCell::selected(bool isSelected) {
    if (Text* t = textTitle.get()) t->setColor(isSelected ? Color{1, 0, 0, 1} : Color::white());
}

}  // namespace corvane
