/*
 * Shows a message until someone calls hide; nothing here closes the panel after a time. The text
 * is set before the object is activated, so the panel does not come up with the previous message.
 */
#include "game/util/WaitDialog.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(WaitDialog);

void WaitDialog::reflect(Reflector& r) {
    r.field("msgText", msgText);
    r.field("iconImage", iconImage);
}

void WaitDialog::awake() { LangUtils::applyFont(msgText.get(), LangUtils::FONTTYPE::CUTE); }

void WaitDialog::show(std::string msg) {
    if (Text* t = msgText.get()) t->text = std::move(msg);
    gameObject().setActive(true);
}

void WaitDialog::hide() { gameObject().setActive(false); }

}  // namespace corvane
