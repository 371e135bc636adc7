/*
 * Labels the option panel's six buttons once, on waking, and afterwards only switches objects on
 * and off. The buttons' actions are not connected here: the owner fetches each button through
 * entry() and wires it itself.
 */
#include "game/front/OtherDialog.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(OtherDialog);

void OtherDialog::reflect(Reflector& r) {
    r.field("btnTitle", btnTitle);
    r.field("btnSound", btnSound);
    r.field("btnGallary", btnGallary);
    r.field("btnLog", btnLog);
    r.field("btnDrawStop", btnDrawStop);
    r.field("btnClose", btnClose);
}

void OtherDialog::awake() {
    using LangUtils::KEY;
    // The buttons are resolved from their references at this moment, so one assigned after waking
    // gets neither font nor label.
    const std::pair<Button*, KEY> labels[] = {
        {btnTitle.get(), KEY::OTHER_BTN_TITLE},        {btnSound.get(), KEY::OTHER_BTN_SOUND},
        {btnGallary.get(), KEY::OTHER_BTN_GALLARY},    {btnLog.get(), KEY::OTHER_BTN_LOG},
        {btnDrawStop.get(), KEY::OTHER_BTN_DRAW_STOP}, {btnClose.get(), KEY::OTHER_BTN_CLOSE}};
    for (const auto& [button, key] : labels) {
        LangUtils::applyFont(button, LangUtils::FONTTYPE::SERIOUS);
        LangUtils::applyLangForButton(button, key);
    }
}

void OtherDialog::show() { gameObject().setActive(true); }
void OtherDialog::hide() { gameObject().setActive(false); }

// Switches the button's whole object, so a disabled entry disappears from the panel instead of
// showing greyed out.
void OtherDialog::setBtnDrawStop(bool enable) {
    if (Button* button = btnDrawStop.get()) button->gameObject().setActive(enable);
}

// The result is null when the reference for that entry is empty, so callers check it before
// wiring.
Button* OtherDialog::entry(Entry which) const {
    switch (which) {
        case Entry::Title: return btnTitle.get();
        case Entry::Sound: return btnSound.get();
        case Entry::Gallary: return btnGallary.get();
        case Entry::Log: return btnLog.get();
        case Entry::DrawStop: return btnDrawStop.get();
        case Entry::Close: return btnClose.get();
    }
    return nullptr;
}

}  // namespace corvane
