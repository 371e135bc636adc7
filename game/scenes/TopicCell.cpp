/*
 * Binds a topic row's texts and button by name and gives the texts the cute font on waking;
 * TopicController supplies the words and the tap.
 */
#include "game/scenes/TopicCell.hpp"

#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(TopicCell);

void TopicCell::reflect(Reflector& r) {
    r.field("textDate", textDate);
    r.field("textMsg", textMsg);
    r.field("btnSelect", btnSelect);
}

void TopicCell::awake() {
    LangUtils::applyFont(textDate.get(), LangUtils::FONTTYPE::CUTE);
    LangUtils::applyFont(textMsg.get(), LangUtils::FONTTYPE::CUTE);
}

}  // namespace corvane
