// Balloon frames, reveal and cursor.
#include "game/main/MsgBallon.hpp"

#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/main/MsgPanel.hpp"

namespace corvane {

// Runs a single balloon: its frame, its text and the gradual reveal. awake() finds the TextReveal
// on the text object and connects its signals, which hide the message panel's cursor at the start
// and show it on completion. setup() hands over that panel, so it should come before showMsg();
// with no panel the cursor is left alone.
CORVANE_REGISTER_COMPONENT(MsgBallon);

void MsgBallon::reflect(Reflector& r) {
    r.field("textMsg", textMsg);
    r.field("autoDelete", autoDelete);
    r.field("imgGirl", imgGirl);
    r.field("imgOld", imgOld);
}

void MsgBallon::awake() {
    Text* t = textMsg.get();
    if (!t) return;
    animator = t->gameObject().getComponent<TextReveal>();
    if (TextReveal* reveal = animator.get()) {
        Ref<MsgBallon> self(this);
        reveal->onStarted.connect([self] {
            if (self) self->onStartMsg();
        });
        reveal->onCompleted.connect([self] {
            if (self) self->onFinishMsg();
        });
    }
}

void MsgBallon::start() {
    Text* t = textMsg.get();
    LangUtils::applyFont(t, LangUtils::FONTTYPE::CUTE);
    LangUtils::applyTextLineSpaceIfLang(LangUtils::LANGUAGE::RUSSIAN, t, 1.2f);
}

// Any type other than "girl" selects the old frame, a misspelt one included.
void MsgBallon::setup(const std::string& type, MsgPanel* panel) {
    const bool girl = type == "girl";
    if (Image* g = imgGirl.get()) g->gameObject().setActive(girl);
    if (Image* o = imgOld.get()) o->gameObject().setActive(!girl);
    msgPanel = panel;
}

void MsgBallon::showMsg(const std::string& msg) {
    if (TextReveal* reveal = animator.get()) {
        // Counting UTF-16 units keeps the pace even across scripts: a kana takes three bytes in
        // UTF-8 but counts as one here.
        reveal->duration = TEXT_DURATION_CHAR * static_cast<float>(utf16Length(msg));
        reveal->play();
    }
    if (Text* t = textMsg.get()) t->text = msg;
}

void MsgBallon::clearMsg() {
    if (Text* t = textMsg.get()) t->text.clear();
}

void MsgBallon::finish() {
    if (TextReveal* reveal = animator.get()) {
        reveal->setEnabled(false);
        // Any value from 1 up satisfies isFinish().
        reveal->setProgress(1.1f);
    }
}

bool MsgBallon::isFinish() const {
    const TextReveal* reveal = animator.get();
    // With no TextReveal the text appears whole at once, so it counts as finished.
    return !reveal || reveal->progress() >= 1;
}

void MsgBallon::onStartMsg() {
    if (MsgPanel* panel = msgPanel.get()) panel->hideCursol();
}

void MsgBallon::onFinishMsg() {
    if (MsgPanel* panel = msgPanel.get()) panel->showCursol();
}

}  // namespace corvane
