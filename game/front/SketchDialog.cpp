/*
 * Shows the held items in a panel that repaints its list each time it opens, so items gained or
 * lost since the last showing are up to date.
 */
#include "game/front/SketchDialog.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(SketchDialog);

void SketchDialog::reflect(Reflector& r) {
    r.field("itemListView", itemListView);
    r.field("titleText", titleText);
    r.field("btnClose", btnClose);
}

// Wired on waking, which is its first showing: a close in that same frame already works.
void SketchDialog::awake() {
    if (Text* title = titleText.get()) {
        LangUtils::applyFont(title, LangUtils::FONTTYPE::CUTE);
        LangUtils::applyLangForText(title, LangUtils::KEY::MAIN_BTN_SKETCH);
    }
    if (Button* close = btnClose.get())
        close->onClick.connect([self = Ref<SketchDialog>(this)] {
            // The handler keeps a reference and tests it, so a click that arrives after the panel
            // is destroyed does nothing.
            if (self) self->hide();
        });
}

void SketchDialog::show() {
    // The object is activated before the list is repainted, so the repaint works on a live panel.
    gameObject().setActive(true);
    if (ItemListView* list = itemListView.get()) list->repaint(false);
}

void SketchDialog::hide() { gameObject().setActive(false); }

}  // namespace corvane
