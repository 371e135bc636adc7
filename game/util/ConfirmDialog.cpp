/*
 * Asks a question and routes the answer to one of two stored actions. awake sets fonts, button
 * texts and tap handlers; callers then use setMessage followed by show. Either answer runs its
 * action, if there is one, and hides the panel.
 */
#include "game/util/ConfirmDialog.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(ConfirmDialog);

void ConfirmDialog::reflect(Reflector& r) {
    r.field("msgText", msgText);
    r.field("btnCancel", btnCancel);
    r.field("btnOk", btnOk);
}

void ConfirmDialog::awake() {
    using LangUtils::FONTTYPE;
    LangUtils::applyFont(msgText.get(), FONTTYPE::CUTE);
    LangUtils::applyFont(btnOk.get(), FONTTYPE::CUTE);
    LangUtils::applyFont(btnCancel.get(), FONTTYPE::CUTE);
    LangUtils::applyLangForButton(btnOk.get(), LangUtils::KEY::CONFIRM_BTN_OK);
    LangUtils::applyLangForButton(btnCancel.get(), LangUtils::KEY::CONFIRM_BTN_CANCEL);
    Ref<ConfirmDialog> self(this);
    if (Button* ok = btnOk.get())
        ok->onClick.connect([self] {
            if (self) self->onClickOkButton();
        });
    if (Button* cancel = btnCancel.get())
        cancel->onClick.connect([self] {
            if (self) self->onClickCancelButton();
        });
}

void ConfirmDialog::setMessage(std::string msg, std::function<void()> ok, std::function<void()> cancel) {
    if (Text* t = msgText.get()) t->text = std::move(msg);
    // Both actions are replaced on each call, so an empty one clears what the previous question
    // left.
    okAction = std::move(ok);
    cancelAction = std::move(cancel);
}

void ConfirmDialog::show() { gameObject().setActive(true); }

void ConfirmDialog::hide() { gameObject().setActive(false); }

void ConfirmDialog::onClickOkButton() {
    if (okAction) okAction();
    // Hiding comes last, so an action that calls show on this same dialog does not keep it open.
    hide();
}

void ConfirmDialog::onClickCancelButton() {
    if (cancelAction) cancelAction();
    hide();
}

}  // namespace corvane
