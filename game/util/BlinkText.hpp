// Makes a text flicker: ten times a second, about one visible character in `max` turns grey.
// It starts blocked; `startBlink` starts it for good.
#pragma once

#include <random>
#include <string>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Text.hpp"
#include "game/util/CountTimer.hpp"

namespace corvane {

class BlinkText : public Component {
    CORVANE_COMPONENT(BlinkText)
public:
    void reflect(Reflector& r) override;
    // Captures the text as it is now and starts blinking; a second call does nothing.
    void startBlink();
    // `text` with about one character in `oneIn` (never a line feed) wrapped in the colour tag
    // `color` ("#888888FF"); characters are whole UTF-8 sequences.
    static std::string flicker(const std::string& text, int oneIn, std::string_view color, std::minstd_rand& random);

    Ref<Text> targetText;
    int max = 30;
    CountTimer ctTimer{0.1f};
    std::string orgText;
    bool updateBlock = true;

protected:
    void awake() override;
    void update(float dt) override;

private:
    std::minstd_rand random_;
};

}  // namespace corvane
