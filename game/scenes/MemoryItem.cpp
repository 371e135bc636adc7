/*
 * Displays one phone message and keeps its own copy of the entry, which update goes on reading.
 * Two independent things happen over time: the flicker, which repeats for as long as the message
 * exists, and the music, which is requested at most once per setContent.
 */
#include "game/scenes/MemoryItem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/util/BlinkText.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(MemoryItem);

namespace {

constexpr Color kGrayText{0.5f, 0.5f, 0.5f, 1};
// One character in a hundred drops out at each refresh, almost invisible.
constexpr int kBureOneIn = 100;
// The last two hex digits are the alpha: 11 is 17 of 255, about 7 percent.
constexpr std::string_view kBureColor = "#ffffff11";

}  // namespace

void MemoryItem::reflect(Reflector& r) {
    r.field("headerText", headerText);
    r.field("msgText", msgText);
    r.field("footer", footer);
}

void MemoryItem::awake() {
    LangUtils::applyFont(headerText.get(), LangUtils::FONTTYPE::PHONE);
    LangUtils::applyFont(msgText.get(), LangUtils::FONTTYPE::PHONE);
    // Seeding from the instance id gives each message its own sequence, so that neighbouring ones
    // do not flicker in step.
    random_.seed(static_cast<unsigned>(instanceId()));
}

// Only the sender decides whether there is a header; an empty date still leaves its brackets, as
// in "---[Mika]---[]---".
std::string MemoryItem::header(const FileContentEntity& e) {
    if (e.name.empty()) return "";
    return "---[" + e.name + "]---[" + e.date + "]---";
}

void MemoryItem::setContent(const FileContentEntity& e, bool soundStartFlag) {
    soundOnFlag = soundStartFlag && !e.bgm.empty();
    entity = e;
    if (Text* t = headerText.get()) t->text = header(e);
    if (Text* t = msgText.get()) {
        t->text = e.text;
        if (e.textLayout == "gray") t->setColor(kGrayText);
    }
}

void MemoryItem::update(float dt) {
    if (entity.effect == "bure") {
        ctBure.update(dt);
        if (ctBure.isTimeout()) {
            ctBure.reset();
            // Starts from the stored text at each refresh, not from the displayed one, so earlier
            // dropouts and their markup do not pile up.
            if (Text* t = msgText.get()) t->text = BlinkText::flicker(entity.text, kBureOneIn, kBureColor, random_);
        }
    }
    if (!soundOnFlag) return;
    const RectTransform* rect = gameObject().getComponent<RectTransform>();
    // The comparison is strict: a message at exactly 500 stays silent and one at 501 starts its
    // track.
    if (!rect || rect->canvasPosition().y <= SOUND_START_Y) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayBGM(entity.bgm, AudioManager::BGM_FADE_SPEED_RATE_HIGH, true);
    // Cleared even when there is no AudioManager, so the request is not repeated each frame.
    soundOnFlag = false;
}

}  // namespace corvane
