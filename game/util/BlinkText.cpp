/*
 * Recolours random characters of a text on a timer. Each round starts from the text captured by
 * startBlink, not from the tagged text on screen, so the colour tags never pile up.
 */
#include "game/util/BlinkText.hpp"

#include <utf8.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(BlinkText);

void BlinkText::reflect(Reflector& r) { r.field("max", max); }

void BlinkText::awake() {
    targetText = gameObject().getComponent<Text>();
    random_.seed(static_cast<unsigned>(instanceId()));
}

void BlinkText::startBlink() {
    if (!updateBlock) return;
    if (Text* t = targetText.get()) orgText = t->text;
    updateBlock = false;
}

void BlinkText::update(float dt) {
    if (updateBlock) return;
    ctTimer.update(dt);
    if (!ctTimer.isTimeout()) return;
    ctTimer.reset();
    if (Text* t = targetText.get()) t->text = flicker(orgText, max, "#888888FF", random_);
}

std::string BlinkText::flicker(const std::string& text, int oneIn, std::string_view color, std::minstd_rand& random) {
    std::string out;
    // Draws 0 to oneIn - 1 and colours on 0, so 30 gives a chance of 1 in 30; 1 or less colours
    // every character but line feeds.
    std::uniform_int_distribution<int> draw(0, std::max(oneIn, 1) - 1);
    auto it = text.begin();
    while (it != text.end()) {
        auto start = it;
        // This step does not validate, so the text must be well-formed UTF-8.
        utf8::unchecked::next(it);
        std::string ch(start, it);
        if (ch == "\n" || draw(random) != 0)
            out += ch;
        else
            out += "<color=" + std::string(color) + ">" + ch + "</color>";
    }
    return out;
}

}  // namespace corvane
