#include "game/front/ContactController.hpp"

#include "engine/core/Reflector.hpp"
#include "game/core/LangCustomUtils.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/util/FadeManager.hpp"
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
    LangUtils::applyFont(msgIntro.get(), FONTTYPE::CUTE);
    LangUtils::applyFont(titleText.get(), FONTTYPE::CUTE);
    for (Button* b : {btnTwitter.get(), btnGame.get(), btnBack.get()}) LangUtils::applyFont(b, FONTTYPE::CUTE);
    LangUtils::applyLangForText(msgIntro.get(), KEY::CONTACT_MSG_INTRO);
    LangUtils::applyLangForText(titleText.get(), KEY::SETTING_MENU_CONTACT);
    LangUtils::applyLangForButton(btnTwitter.get(), KEY::CONTACT_BTN_TWITTER);
    LangUtils::applyLangForButton(btnGame.get(), KEY::CONTACT_BTN_GAME);
    LangUtils::applyLangForButton(btnBack.get(), KEY::COLLECTION_BTN_BACK);
    if (Text* intro = msgIntro.get()) fitIntroToLanguage(*intro);
    if (Button* b = btnTwitter.get()) b->onClick.connect([this] { goTwitter(); });
    if (Button* b = btnGame.get()) b->onClick.connect([this] { goGame(); });
    if (Button* b = btnBack.get()) b->onClick.connect([this] { goBack(); });
}

void ContactController::fitIntroToLanguage(Text& intro) {
    if (LangCustomUtils::isAdjustTypeEnglish()) intro.lineSpacing = kEnglishLineSpacing;
}

void ContactController::goTwitter() { TobelUtils::openUrl(LangUtils::Get(LangUtils::KEY::URL_TWITTER)); }
void ContactController::goGame() { TobelUtils::openUrl(LangUtils::Get(LangUtils::KEY::URL_GAME)); }

void ContactController::goBack() {
    if (isDoubleTapped(0.5f)) return;
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("SettingScene", 0.5f);
}

}  // namespace corvane
