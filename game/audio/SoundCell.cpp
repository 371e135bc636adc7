#include "game/audio/SoundCell.hpp"

#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(SoundCell);

void SoundCell::reflect(Reflector& r) {
    r.field("textTitle", textTitle);
    r.field("btnSelect", btnSelect);
}

void SoundCell::awake() { LangUtils::applyFont(textTitle.get(), LangUtils::FONTTYPE::SERIOUS); }

void SoundCell::selected(bool isSelected) {
    if (Text* title = textTitle.get()) title->setColor(isSelected ? Color{1, 0, 0, 1} : Color::white());
}

}  // namespace corvane
