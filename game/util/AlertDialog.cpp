/*
 * Runs a one-button message panel: setMessage stores text and action, show activates the object,
 * and OK runs the action before the panel may hide. Hiding clears neither, so both stay until the
 * next setMessage.
 */
#include "game/util/AlertDialog.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(AlertDialog);

void AlertDialog::reflect(Reflector& r) {
    r.field("msgText", msgText);
    r.field("btnOk", btnOk);
}

void AlertDialog::awake() {
    LangUtils::applyFont(msgText.get(), LangUtils::FONTTYPE::CUTE);
    LangUtils::applyFont(btnOk.get(), LangUtils::FONTTYPE::CUTE);
    if (Button* ok = btnOk.get())
        ok->onClick.connect([self = Ref<AlertDialog>(this)] {
            // The handler holds a Ref and tests it, so it never calls into a dialog that is gone.
            if (self) self->onClickOkButton();
        });
}

void AlertDialog::setMessage(std::string msg, std::function<void()> action) {
    if (Text* t = msgText.get()) t->text = std::move(msg);
    okAction = std::move(action);
}

void AlertDialog::show(bool close) {
    closeFlag = close;
    gameObject().setActive(true);
}

void AlertDialog::hide() { gameObject().setActive(false); }

void AlertDialog::onClickOkButton() {
    if (okAction) okAction();
    if (closeFlag) hide();
}

}  // namespace corvane
