/*
 * Sets up the contact screen in the player's language and handles its three buttons. start() gives
 * the texts and buttons their words and connects each button to its method. Two of them open
 * addresses taken from the language table, and the third returns to the settings through the
 * fader.
 */
#include "game/front/ContactController.hpp"

#include "engine/core/Reflector.hpp"
#include "game/core/LangCustomUtils.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/ScreenLabels.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(ContactController);

namespace {
constexpr float kEnglishLineSpacing = 1.3f;
}  // namespace

void ContactController::reflect(Reflector& r) {
    r.field("msgIntro", msgIntro);
    r.field("titleText", titleText);
    r.field("btnTwitter", btnTwitter);
    r.field("btnGame", btnGame);
    r.field("btnBack", btnBack);
}

void ContactController::start() {
    using LangUtils::FONTTYPE;
    using LangUtils::KEY;
    ScreenLabels::label(msgIntro.get(), FONTTYPE::CUTE, KEY::CONTACT_MSG_INTRO);
    ScreenLabels::label(titleText.get(), FONTTYPE::CUTE, KEY::SETTING_MENU_CONTACT);
    ScreenLabels::label(btnTwitter.get(), FONTTYPE::CUTE, KEY::CONTACT_BTN_TWITTER, [this] { goTwitter(); });
    ScreenLabels::label(btnGame.get(), FONTTYPE::CUTE, KEY::CONTACT_BTN_GAME, [this] { goGame(); });
    ScreenLabels::label(btnBack.get(), FONTTYPE::CUTE, KEY::COLLECTION_BTN_BACK, [this] { goBack(); });
    // The intro is optional, and its spacing is adjusted after its words and font have been set.
    if (Text* intro = msgIntro.get()) fitIntroToLanguage(*intro);
}

// Other languages keep the line spacing the text already has. It works only on the text passed in,
// so it needs no controller.
void ContactController::fitIntroToLanguage(Text& intro) {
    if (LangCustomUtils::isAdjustTypeEnglish()) intro.lineSpacing = kEnglishLineSpacing;
}

// The address is looked up at the tap, not when the screen starts, so it comes from the language
// table as it is then.
void ContactController::goTwitter() { TobelUtils::openUrl(LangUtils::Get(LangUtils::KEY::URL_TWITTER)); }
void ContactController::goGame() { TobelUtils::openUrl(LangUtils::Get(LangUtils::KEY::URL_GAME)); }

void ContactController::goBack() {
    // A second tap inside half a second is ignored; without a fader, no scene is loaded.
    if (isDoubleTapped(0.5f)) return;
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("SettingScene", 0.5f);
}

}  // namespace corvane
