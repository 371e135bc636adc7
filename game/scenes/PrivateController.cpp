/*
 * Plays a timed opening and then hands control to the player's taps. start() blanks the texts,
 * loads the messages and builds one sequence that reveals two figures, fades the picture in and
 * finally calls next() itself; from then on the panel's button calls it. next() walks listPrivate
 * with msgIndex and brings the buttons back when the last message is put up. Sharing hides those
 * buttons, captures the screen and hands text, link and picture to the platform.
 */
#include "game/scenes/PrivateController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/ScreenLabels.hpp"
#include "game/util/ShareNotice.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(PrivateController);

namespace {
constexpr float kBackGuard = 0.5f;
constexpr float kShareGuard = 2.0f;
// The capture runs at half of this delay, 0.5, and the share at 1.0, which leaves the other half
// between taking the picture and handing over its path.
constexpr double kShareDelay = 1.0;
constexpr float kDimAlpha = 0.3f;
}  // namespace

void PrivateController::reflect(Reflector& r) {
    r.field("textComp", textComp);
    r.field("textCnt", textCnt);
    r.field("msgPanel", msgPanel);
    r.field("image", image);
    r.field("backBtn", backBtn);
    r.field("shareBtn", shareBtn);
    r.field("alertDialog", alertDialog);
}

// The words are set before the effect is enabled and played, since start() left it disabled. A
// text without a TextReveal just gets its words.
void PrivateController::reveal(Text* text, const std::string& words) {
    if (!text) return;
    text->text = words;
    if (TextReveal* appear = text->gameObject().getComponent<TextReveal>()) {
        appear->setEnabled(true);
        appear->play();
    }
}

void PrivateController::start() {
    using LangUtils::FONTTYPE;
    using LangUtils::KEY;
    LangUtils::applyFont(textComp.get(), FONTTYPE::CUTE);
    LangUtils::applyFont(textCnt.get(), FONTTYPE::CUTE);
    // Both texts begin empty with their effect off, so neither shows anything until the intro
    // calls reveal() on it.
    for (Text* text : {textComp.get(), textCnt.get()}) {
        if (!text) continue;
        text->text.clear();
        if (TextReveal* appear = text->gameObject().getComponent<TextReveal>()) appear->setEnabled(false);
    }
    if (MsgPanel* panel = msgPanel.get()) {
        LangUtils::applyFont(panel->text.get(), FONTTYPE::CUTE);
        panel->hide();
        if (Button* tap = panel->gameObject().getComponent<Button>()) tap->onClick.connect([this] { next(); });
    }
    if (Image* picture = image.get()) picture->setColor({1, 1, 1, 0});
    ScreenLabels::label(backBtn.get(), FONTTYPE::CUTE, KEY::COLLECTION_BTN_BACK, [this] { goBack(); });
    ScreenLabels::label(shareBtn.get(), FONTTYPE::CUTE, KEY::SETTING_MENU_SHARE, [this] { goShare(); });
    setButtonsShown(false);
    if (AlertDialog* alert = alertDialog.get()) alert->hide();

    const bool complete = GameManager::isCompleteDead();
    listPrivate = PrivateEntity::loadDiary(complete);
    if (listPrivate.empty()) LogUtils::error("PrivateController: the diary has no messages");

    intro_ = Sequence::create(&world());
    intro_->linkTo(this);
    // complete is captured by value because this callback runs long after start() has returned.
    intro_->appendInterval(1).appendCallback([this, complete] {
        reveal(textComp.get(), complete ? LangUtils::Get(LangUtils::KEY::PRIVATE_MSG_COMP)
                                        : LangUtils::Get(LangUtils::KEY::PRIVATE_MSG_COMP_PER) +
                                              std::to_string(GameManager::getDeadCompPer()) + "%");
    });
    // A complete player waits 2 here instead of 1. With the picture set, the first message comes
    // at 1 + 2 + 1.5 + 1 + 2 = 7.5, or at 6.5 for everyone else.
    intro_->appendInterval(complete ? 2 : 1).appendCallback([this] {
        reveal(textCnt.get(),
               LangUtils::Get(LangUtils::KEY::PRIVATE_MSG_DEAD_PER) + std::to_string(PrefUtils::loadDeadCnt()));
    });
    intro_->appendInterval(1.5);
    if (Image* picture = image.get()) intro_->append(tween::fade(*picture, complete ? 1.0f : kDimAlpha, 1));
    intro_->appendInterval(2).appendCallback([this] {
        if (MsgPanel* panel = msgPanel.get()) panel->show();
        // Without messages the way back must not wait for a last one.
        if (listPrivate.empty()) setButtonsShown(true);
        next();
    });
}

// Only a call that puts up a message moves msgIndex. With three messages the indexes shown are 0,
// 1, 2; on the third msgIndex reaches 3, goes back to 0 and the buttons appear, so the following
// message is the first again.
void PrivateController::next() {
    MsgPanel* panel = msgPanel.get();
    if (!panel || listPrivate.empty()) return;
    // A tap during writing is spent on completing the message, so no message is passed over
    // unread.
    if (!panel->isFinish()) {
        panel->finish();
        return;
    }
    panel->setSpeedOrg();
    panel->clearMsg();
    panel->showMsg(listPrivate[static_cast<std::size_t>(msgIndex)].msg, "", "");
    if (++msgIndex >= static_cast<int>(listPrivate.size())) {
        msgIndex = 0;
        setButtonsShown(true);
    }
}

void PrivateController::setButtonsShown(bool shown) {
    for (Button* b : {backBtn.get(), shareBtn.get()})
        if (b) b->gameObject().setActive(shown);
}

void PrivateController::goBack() {
    if (isDoubleTapped(kBackGuard)) return;
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("SettingScene", 0.5f);
}

// For 40 percent and 12 dead ends the first line ends in "40%" and the second in "12"; a blank
// line separates them from the address.
std::string PrivateController::shareText() {
    using LangUtils::KEY;
    return LangUtils::Get(KEY::PRIVATE_MSG_COMP_PER) + std::to_string(GameManager::getDeadCompPer()) + "%\n" +
           LangUtils::Get(KEY::PRIVATE_MSG_DEAD_PER) + std::to_string(PrefUtils::loadDeadCnt()) + "\n\n" +
           std::string(GameDefine::URL_HP) + "\n\n";
}

void PrivateController::goShare() {
    if (isDoubleTapped(kShareGuard)) return;
    setButtonsShown(false);
    // The buttons are out of the picture before the frame is captured.
    invoke(kShareDelay / 2, [] { Platform::current().screenCapture().capture(GameDefine::SHARE_THANKYOU); });
    // The buttons return before the share call, so they are back whatever its outcome. pathFor()
    // must get the same name as the capture, or the request would point to another picture.
    invoke(kShareDelay, [this] {
        setButtonsShown(true);
        ShareRequest request;
        request.text = shareText();
        request.link = LangUtils::Get(LangUtils::KEY::APP_HASHTAG);
        request.image = Platform::current().screenCapture().pathFor(GameDefine::SHARE_THANKYOU);
        const std::string notice = ShareNotice::text(Platform::current().share().share(request));
        // An empty notice means there is nothing to tell the player, and the dialog stays hidden.
        if (AlertDialog* alert = alertDialog.get(); alert && !notice.empty()) {
            alert->setMessage(notice, nullptr);
            alert->show(true);
        }
    });
}

}  // namespace corvane
