// Message panel reveal, cursor pulse and alignment.
#include "game/main/MsgPanel.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(MsgPanel);

// Counts code units without decoding the text. "aé😀" is 1 + 2 + 4 bytes; its four continuation
// bytes are skipped and the lead bytes add 1 + 1 + 2, giving 4. Malformed UTF-8 is not detected,
// only counted by the same rule.
int utf16Length(std::string_view text) {
    int units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        units += c >= 0xF0 ? 2 : 1;        // four-byte sequences are surrogate pairs
    }
    return units;
}

void MsgPanel::reflect(Reflector& r) {
    r.field("text", text);
    r.field("cursolImage", cursolImage);
    r.field("TEXT_DURATION_CHAR", TEXT_DURATION_CHAR);
}

void MsgPanel::awake() {
    if (Text* t = text.get()) {
        animator = t->gameObject().getComponent<TextReveal>();
        if (TextReveal* reveal = animator.get())
            reveal->onCompleted.connect([self = Ref<MsgPanel>(this)] {
                if (self) self->OnComplete();
            });
    }
    // Must come before hideCursol, which writes cursolBaseScale_ back to the transform; in the
    // other order the scale set with the scene would be lost to the default of 1.
    if (Image* cursor = cursolImage.get()) cursolBaseScale_ = cursor->transform().localScale();
    hideCursol();
}

void MsgPanel::start() {
    seqCursol = Sequence::create(&world());
    seqCursolAppear = Sequence::create(&world());
}

void MsgPanel::show() { gameObject().setActive(true); }
void MsgPanel::hide() { gameObject().setActive(false); }

void MsgPanel::showMsg(const std::string& msg, std::string_view layout, std::string_view effect) {
    if (Text* t = text.get()) {
        t->gameObject().setActive(true);
        t->text = TobelUtils::replaceNonBreakingSpace(msg);
        if (layout.empty())
            t->alignment = Alignment::UpperLeft;
        else if (layout == "center")
            t->alignment = Alignment::MiddleCenter;
        t->setColor(effect == "gray" ? Color{0.7f, 0.7f, 0.7f, 1} : Color::white());
    }
    if (TextReveal* reveal = animator.get()) {
        // The time grows with the length, so the pace per character stays the same: 20 units at
        // 0.05 give a duration of 1. A new value from setTextDuration counts from the next message
        // on.
        reveal->duration = TEXT_DURATION_CHAR * static_cast<float>(utf16Length(msg));
        reveal->play();
    }
    // Also cancels the delayed cursor of the previous message, which could otherwise appear while
    // this one is still being revealed.
    hideCursol();
}

void MsgPanel::clearMsg() {
    if (Text* t = text.get()) t->text.clear();
    if (TextReveal* reveal = animator.get()) reveal->stop();
    hideCursol();
}

void MsgPanel::finish() {
    if (TextReveal* reveal = animator.get()) {
        reveal->stop();
        reveal->setEnabled(false);
        // Any value from 1 up makes isFinish true; 1.1 lies clearly past that limit. The reveal
        // stays disabled here until something enables it, as setSpeedOrg does.
        reveal->setProgress(1.1f);
    }
    showCursol();
}

// A panel without a reveal counts as finished, so a caller waiting on it is not held up.
bool MsgPanel::isFinish() const {
    const TextReveal* reveal = animator.get();
    return !reveal || reveal->progress() >= 1;
}

void MsgPanel::setSpeedOrg() {
    if (TextReveal* reveal = animator.get()) reveal->setEnabled(true);
}

void MsgPanel::showCursol() {
    Image* cursor = cursolImage.get();
    if (!cursor) return;
    // A pulse still running is ended first, so that two loops never drive the same scale.
    if (seqCursol) seqCursol->kill();
    seqCursol = Sequence::create(&world());
    // One pulse grows to 1.2 times the base scale and returns, 0.3 each way, and -1 repeats it
    // without end until hideCursol or the next showCursol kills it.
    seqCursol->append(tween::scale(cursor->transform(), cursolBaseScale_ * 1.2f, 0.3))
        .append(tween::scale(cursor->transform(), cursolBaseScale_, 0.3))
        .setLoops(-1)
        .setAmbient();
    cursor->gameObject().setActive(true);
}

void MsgPanel::hideCursol() {
    if (seqCursol) seqCursol->kill();
    if (seqCursolAppear) seqCursolAppear->kill();
    if (Image* cursor = cursolImage.get()) {
        // The killed pulse may have stopped anywhere between 1 and 1.2 times the base, so the
        // scale is put back before the cursor is hidden.
        cursor->transform().setLocalScale(cursolBaseScale_);
        cursor->gameObject().setActive(false);
    }
}

void MsgPanel::setTapWait(bool wait) {
    if (wait)
        showCursol();
    else
        hideCursol();
}

void MsgPanel::OnComplete() {
    // Restarts the wait if a completion comes twice, leaving one pending cursor. The sequence is
    // kept in a member so that hideCursol can cancel it during the half second.
    if (seqCursolAppear) seqCursolAppear->kill();
    seqCursolAppear = Sequence::create(&world());
    seqCursolAppear->appendInterval(0.5).appendCallback([self = Ref<MsgPanel>(this)] {
        if (self) self->showCursol();
    });
}

void MsgPanel::vanish(bool vanish) {
    // Changes only the opacity and leaves the object active, unlike hide. Without a CanvasGroup on
    // the panel's own object it has no effect.
    if (CanvasGroup* group = gameObject().getComponent<CanvasGroup>()) group->alpha = vanish ? 0.0f : 1.0f;
}

}  // namespace corvane
