// The dead-end scene's start, reveal, buttons and share; see DeadController.hpp.
#include "game/scenes/DeadController.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/platform/Platform.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LangCustomUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/TableLoader.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/SceneUtils.hpp"
#include "game/util/ShareNotice.hpp"

namespace corvane {
namespace {

constexpr float kContinueGuard = 1.0f;
// As long as kShareDelay, the wait between the capture and the share.
constexpr float kShareGuard = 1.0f;
// As long as kTitleFade, so the guard covers the whole fade.
constexpr float kTitleGuard = 2.0f;
constexpr float kContinueFade = 0.5f;
constexpr float kTitleFade = 2.0f;
constexpr double kButtonStep = 0.5;
constexpr double kShareDelay = 1.0;
constexpr double kNoticeSeconds = 6;

// The notice's panel: the text's parent, which shows and hides with it.
GameObject* noticePanel(Text* text) {
    // Falls back to the text's own object when it has no parent, so the result is null only for a
    // null text.
    if (!text) return nullptr;
    GameObject* parent = text->gameObject().parent();
    return parent ? parent : &text->gameObject();
}

void setButtonShown(Button* button, bool shown) {
    if (button) button->gameObject().setActive(shown);
}

}  // namespace

CORVANE_REGISTER_COMPONENT(DeadController);

void DeadController::reflect(Reflector& r) {
    r.field("btnRetry", btnRetry);
    r.field("btnShare", btnShare);
    r.field("btnTitle", btnTitle);
    r.field("deadText", deadText);
    r.field("noText", noText);
    r.field("deadImage", deadImage);
    r.field("deadBackImage", deadBackImage);
    r.field("window", window);
    r.field("shareNotice", shareNotice);
}

// Null when there is no text or no TextReveal on its object; callers check for both at once.
TextReveal* DeadController::reveal() const {
    Text* text = deadText.get();
    return text ? text->gameObject().getComponent<TextReveal>() : nullptr;
}

// Sets up the texts and buttons, loads and records the dead end, and starts the reveal last. The
// rest of the scene follows from OnCompleteText() or from a tap on the window.
void DeadController::start() {
    using LangUtils::FONTTYPE;
    using LangUtils::KEY;
    using LangUtils::LANGUAGE;
    LangUtils::applyFont(deadText.get(), FONTTYPE::SERIOUS);
    LangUtils::applyFont(noText.get(), FONTTYPE::SERIOUS);
    LangUtils::applyFont(shareNotice.get(), FONTTYPE::SERIOUS);
    // Hidden until share() has something to say.
    if (GameObject* notice = noticePanel(shareNotice.get())) notice->setActive(false);
    for (Button* button : {btnRetry.get(), btnShare.get(), btnTitle.get()})
        LangUtils::applyFont(button, FONTTYPE::CUTE);
    LangUtils::applyLangForButton(btnRetry.get(), KEY::DEAD_BTN_RETRY);
    LangUtils::applyLangForButton(btnShare.get(), KEY::DEAD_BTN_SHARE);
    LangUtils::applyLangForButton(btnTitle.get(), KEY::DEAD_BTN_TITLE);
    LangUtils::applyButtonTextSizeIfLang(LANGUAGE::RUSSIAN, btnShare.get(), RUSSIAN_BUTTON_TEXT_SIZE);
    LangUtils::applyButtonTextSizeIfLang(LANGUAGE::RUSSIAN, btnTitle.get(), RUSSIAN_BUTTON_TEXT_SIZE);
    adjustMsgTextForLang();

    if (Button* b = btnRetry.get()) b->onClick.connect([this] { goContinue(); });
    if (Button* b = btnShare.get()) b->onClick.connect([this] { goShare(); });
    if (Button* b = btnTitle.get()) b->onClick.connect([this] { goTitle(); });
    if (Button* b = window.get()) b->onClick.connect([this] { OnClickWindow(); });
    // Connected before play() below, so that a completion cannot come before its listener. The
    // callback holds a Ref and tests it, since the reveal may finish after this component is gone.
    if (TextReveal* r = reveal())
        r->onCompleted.connect([self = Ref<DeadController>(this)] {
            if (self) self->OnCompleteText();
        });

    // Copied, because loadDead() may replace an empty id and GameManager's own value is left as it
    // is.
    deadId = GameManager::deadId;
    // Has to come before loadDead(), which searches this list.
    list = loadDeadEntity();
    loadDead();
    // After loadDead, so that a death without an id records the common dead end.
    PrefUtils::saveDeadHave(deadId, true);

    // Nothing to press and no number until the report is out; OnCompleteText() brings both.
    showButtons(false, false);
    if (Text* t = noText.get()) t->text.clear();

    if (AudioManager* audio = AudioManager::Instance()) audio->StopBGM();
    GameManager::addLog(LOG_TYPE_DEADEND, LOG_TEXT_DEADEND);
    if (auto* own = gameObject().getComponent<AudioSource>()) own->setEnabled(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(std::string(AudioDefine::SE_DEAD));

    // Comes after loadDead(), which puts the report into the text that is revealed here.
    if (TextReveal* r = reveal()) r->play();
}

// A table that cannot be read becomes an empty list, so searchDead() finds nothing and the unknown
// report is shown.
std::vector<DeadEntity> DeadController::loadDeadEntity() {
    return loadTable<DeadEntity>(GameDefine::PATH_SCENARIO + "dead").value_or(std::vector<DeadEntity>{});
}

void DeadController::loadDead() {
    // Written back to the member, so the record in start() and every later searchDead() use the
    // same id.
    if (deadId.empty()) deadId = DeadEntity::DEAD_COMMON;
    const DeadEntity* dead = searchDead();
    if (!dead) {
        // The pictures keep what the scene gave them, and deadId keeps the unknown id.
        if (Text* t = deadText.get()) t->text = UNKNOWN_DEAD_EXPLAIN;
        return;
    }
    if (Text* t = deadText.get()) t->text = dead->explain;
    if (Image* picture = deadImage.get()) picture->sprite = std::string(DEAD_IMAGE_PATH) + dead->id;
    // Only this dead end changes the back picture as well; the others leave it as the scene set
    // it.
    if (dead->id == DEAD_DARK)
        if (Image* back = deadBackImage.get()) back->sprite = DEAD_DARK_BACK_IMAGE;
}

// Points into `list`, so the result must not be kept across a change of the list.
const DeadEntity* DeadController::searchDead() const {
    for (const DeadEntity& dead : list)
        if (dead.id == deadId) return &dead;
    return nullptr;
}

std::string DeadController::numberLine(const DeadEntity& dead) { return "No " + dead.no + " " + dead.title; }

// With number 12 and title "Fall" the text begins "DEAD END. NO=12 Fall", then a blank line and
// the address.
std::string DeadController::shareText(const DeadEntity* dead) {
    // Without a row there is no number to share, only the words and the address.
    std::string text = dead ? "DEAD END. NO=" + dead->no + " " + dead->title : "DEAD END.";
    return text + "\n\n" + std::string(GameDefine::URL_HP) + "\n\n";
}

void DeadController::showButtons(bool retry, bool others) {
    setButtonShown(btnRetry.get(), retry);
    setButtonShown(btnShare.get(), others);
    setButtonShown(btnTitle.get(), others);
}

void DeadController::OnCompleteText() {
    if (const DeadEntity* dead = searchDead())
        if (Text* t = noText.get()) t->text = numberLine(*dead);
    // A second completion starts the steps afresh instead of running two sequences side by side.
    if (seqButtons_) seqButtons_->kill();
    seqButtons_ = Sequence::create(&world());
    seqButtons_->linkTo(this);
    // Retry appears after 0.5 seconds, share and title after 1.0, counted from the end of the
    // reveal.
    seqButtons_->appendInterval(kButtonStep)
        .appendCallback([this] { setButtonShown(btnRetry.get(), true); })
        .appendInterval(kButtonStep)
        .appendCallback([this] { showButtons(true, true); });
}

// A tap during the reveal completes the text and shows all the buttons at once, without the
// half-second steps. Once progress has reached 1, taps do nothing, so they cannot cut short the
// steps of a reveal that ended by itself.
void DeadController::OnClickWindow() {
    TextReveal* r = reveal();
    if (!r || r->progress() >= 1) return;
    r->setProgress(1);
    showButtons(true, true);
}

void DeadController::goContinue() {
    if (isDoubleTapped(kContinueGuard)) return;
    exeContinue();
}

// Restores full life and counts the continue before the scene change. The first continue ever goes
// by way of the menu explanation, later ones straight to the main scene.
void DeadController::exeContinue() {
    GameManager::playerPower = GameDefine::LIFE_MAX;
    GameManager::continueCnt += 1;
    std::string destination = "MainScene";
    if (!PrefUtils::loadTips(PrefUtils::KEY_TIPS_OPTION_MENU)) {
        // Saved before the explanation opens, so the next continue no longer takes this way.
        PrefUtils::saveTips(PrefUtils::KEY_TIPS_OPTION_MENU, true);
        destination = "ExplainMenuScene";
    }
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene(destination, kContinueFade);
}

void DeadController::goShare() {
    if (isDoubleTapped(kShareGuard)) return;
    Platform::current().screenCapture().capture(GameDefine::SHARE_IMAGE);
    // The capture gets a second before share() passes its file on.
    invoke(kShareDelay, [this] { share(); });
}

// Sends text, tag and picture, then shows the notice that belongs to the result, if there is one.
// The dead end is looked up again, and an unknown one is shared without a number.
void DeadController::share() {
    ShareRequest request;
    request.text = shareText(searchDead());
    request.link = LangUtils::Get(LangUtils::KEY::APP_HASHTAG);
    request.image = imagePath(std::string(GameDefine::SHARE_IMAGE));
    const std::string notice = ShareNotice::text(Platform::current().share().share(request));
    Text* text = shareNotice.get();
    // The request has already gone out here; only the notice is left out.
    if (notice.empty() || !text) return;
    text->text = notice;
    GameObject* panel = noticePanel(text);
    panel->setActive(true);
    // Stops the previous hiding timer. Without this, a notice shown 4 seconds after another would
    // vanish after 2 seconds instead of 6.
    if (seqNotice_) seqNotice_->kill();
    seqNotice_ = Sequence::create(&world());
    seqNotice_->linkTo(this);
    // The panel is held by a Ref and tested, as it may be gone by the time the timer ends.
    seqNotice_->appendInterval(kNoticeSeconds).appendCallback([target = Ref<GameObject>(panel)] {
        if (target) target->setActive(false);
    });
}

void DeadController::goTitle() {
    if (isDoubleTapped(kTitleGuard)) return;
    SceneUtils::goTitleScene(kTitleFade);
}

std::string DeadController::imagePath(const std::string& imagepath) {
    return (Platform::current().dataFolder().root() / imagepath).string();
}

// Changes only the report's line spacing, and only for languages LangCustomUtils counts as
// English-like.
void DeadController::adjustMsgTextForLang() {
    if (LangCustomUtils::isAdjustTypeEnglish())
        if (Text* t = deadText.get()) t->lineSpacing = 1;
}

}  // namespace corvane
