/*
 * Schedules the whole message scene in advance: start walks through the text once and adds a pause
 * and a callback for each character to a single sequence, followed by the colour change and the
 * move to the title. With ten characters the last appears after 3 + 10 * 0.5 = 8 seconds, and the
 * title is requested 2 + 1 + 2 seconds later, at 13.
 */
#include "game/scenes/MessageController.hpp"

#include <utf8.h>

#include "engine/core/Reflector.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/GameManager.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/util/FadeManager.hpp"

namespace corvane {
namespace {

constexpr double kFirstWait = 3.0;
constexpr double kPerCharacter = 0.5;
constexpr double kBeforeRed = 2.0;
constexpr double kToRed = 1.0;
constexpr double kAfterRed = 2.0;
constexpr float kFade = 1.0f;

}  // namespace

CORVANE_REGISTER_COMPONENT(MessageController);

void MessageController::reflect(Reflector& r) { r.field("textMsg", textMsg); }

void MessageController::start() {
    LangUtils::applyFont(textMsg.get(), LangUtils::FONTTYPE::PHONE);
    message = LangUtils::Get(LangUtils::KEY::MESSAGE_CORVANE);
    // The callbacks append to the text, so it must start out empty.
    if (Text* t = textMsg.get()) t->text.clear();
    GameManager::fromRound01ClearFlg = true;

    sequence_ = Sequence::create(&world());
    sequence_->linkTo(this);
    sequence_->appendInterval(kFirstWait);
    // Character by character; a malformed byte sequence ends the typing where it starts.
    auto it = message.begin();
    while (it != message.end()) {
        auto start = it;
        try {
            // Advances by a whole code point, so a multi-byte character appears at once and never
            // as a partial sequence.
            utf8::next(it, message.end());
        } catch (const utf8::exception&) {
            break;
        }
        std::string character(start, it);
        spaceCnt = character == " " ? spaceCnt + 1 : 0;
        sequence_->appendInterval(kPerCharacter);
        // The pause above is added for every character, but a second or later space in a row gets
        // no callback. "a", two spaces and "b" therefore show as "a b", with the b a full second
        // after the space.
        if (spaceCnt <= 1)
            sequence_->appendCallback([this, character] {
                if (Text* t = textMsg.get()) t->text += character;
            });
    }
    sequence_->appendInterval(kBeforeRed);
    if (Text* t = textMsg.get()) sequence_->append(tween::color(*t, Color{1, 0, 0, 1}, kToRed));
    sequence_->appendInterval(kAfterRed).appendCallback([] {
        if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("TitleScene", kFade);
    });
}

}  // namespace corvane
