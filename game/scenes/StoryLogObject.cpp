/*
 * Binds the two texts of a log row by name and gives both the serious font on waking; the words
 * themselves are not set here.
 */
#include "game/scenes/StoryLogObject.hpp"

#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(StoryLogObject);

void StoryLogObject::reflect(Reflector& r) {
    r.field("textName", textName);
    r.field("textMsg", textMsg);
}

void StoryLogObject::awake() {
    LangUtils::applyFont(textName.get(), LangUtils::FONTTYPE::SERIOUS);
    LangUtils::applyFont(textMsg.get(), LangUtils::FONTTYPE::SERIOUS);
}

}  // namespace corvane
