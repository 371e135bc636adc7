// Command panel buttons by scenario and the phone alert pulse.
#include "game/main/MenuCmdPanel.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

// Switches the phone, draw, sketch and arrow buttons by the scenario's numbers, and pulses the
// phone's alert mark. controlButton() remembers the phone and draw modes, so that unWatchMode()
// can bring those two buttons back after watchMode() has hidden them. The pulse lives in
// seqHilight, which is replaced whenever the mark is switched on.
CORVANE_REGISTER_COMPONENT(MenuCmdPanel);

namespace {
void setButtonActive(const Ref<Button>& button, bool active) {
    if (Button* b = button.get()) b->gameObject().setActive(active);
}
}  // namespace

void MenuCmdPanel::reflect(Reflector& r) {
    r.field("btnWiki", btnWiki);
    r.field("btnDraw", btnDraw);
    r.field("btnGallary", btnGallary);
    r.field("wikiAlertImage", wikiAlertImage);
    r.field("btnLeft", btnLeft);
    r.field("btnRight", btnRight);
}

void MenuCmdPanel::start() {
    seqHilight = Sequence::create(&world());
    using LangUtils::KEY;
    const std::pair<Button*, KEY> labels[] = {{btnWiki.get(), KEY::MAIN_BTN_PHONE},
                                              {btnDraw.get(), KEY::MAIN_BTN_DRAW},
                                              {btnGallary.get(), KEY::MAIN_BTN_SKETCH}};
    for (auto [button, key] : labels) {
        if (!button) continue;
        LangUtils::applyFont(button, LangUtils::FONTTYPE::CUTE);
        LangUtils::applyLangForButton(button, key);
        LangUtils::applyButtonTextSizeIfLang(LangUtils::LANGUAGE::RUSSIAN, button, RUSSIAN_BUTTON_TEXT_SIZE);
    }
}

// Any nonzero number shows its button, and the single move value governs both arrows.
void MenuCmdPanel::controlButton(int wikiMode, int drawMode, int color, int move) {
    setButtonActive(btnWiki, getBool(wikiMode));
    setButtonActive(btnDraw, getBool(drawMode));
    setButtonActive(btnGallary, getBool(color));
    setButtonActive(btnLeft, getBool(move));
    setButtonActive(btnRight, getBool(move));
    // Only these two modes are kept, because watchMode() leaves the sketch button and the arrows
    // alone.
    wiki = wikiMode;
    draw = drawMode;
}

void MenuCmdPanel::show() { gameObject().setActive(true); }
void MenuCmdPanel::hide() { gameObject().setActive(false); }

void MenuCmdPanel::watchMode() {
    setButtonActive(btnWiki, false);
    setButtonActive(btnDraw, false);
}

void MenuCmdPanel::unWatchMode() {
    setButtonActive(btnWiki, getBool(wiki));
    setButtonActive(btnDraw, getBool(draw));
}

void MenuCmdPanel::setWikiHilighted(bool hilight) {
    Image* mark = wikiAlertImage.get();
    if (mark) mark->gameObject().setActive(hilight);
    // Comes before the early return so that switching off also stops the pulse, and switching on
    // twice does not leave two loops fading one image.
    if (seqHilight) seqHilight->kill();
    if (!hilight || !mark) return;
    seqHilight = Sequence::create(&world());
    // One round lasts a second, half of it up to full alpha and half down to 0.5, and repeats
    // until killed.
    seqHilight->append(tween::fade(*mark, 1, 0.5)).append(tween::fade(*mark, 0.5f, 0.5)).setLoops(-1).setAmbient();
}

}  // namespace corvane
