// The message panel at the bottom of the main scene: the player's lines and the narration, revealed
// character by character, with a pulsing cursor while the story waits for a tap.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextReveal.hpp"

namespace corvane {

class MsgPanel : public Component {
    CORVANE_COMPONENT(MsgPanel)
public:
    static constexpr float TEXT_DURATION_CHAR_DEFAULT = 0.05f;

    Ref<Text> text;
    Ref<Image> cursolImage;
    Ref<TextReveal> animator;
    SequenceRef seqCursol;
    SequenceRef seqCursolAppear;
    float TEXT_DURATION_CHAR = TEXT_DURATION_CHAR_DEFAULT;

    void reflect(Reflector& r) override;

    void show();
    void hide();
    // `layout` "" is upper left and "center" middle centre (other values keep the alignment);
    // `effect` "gray" greys the text, anything else is white.
    void showMsg(const std::string& msg, std::string_view layout, std::string_view effect);
    void clearMsg();
    void finish();
    bool isFinish() const;
    void setSpeedOrg();
    void setTextDuration(float duration) { TEXT_DURATION_CHAR = duration; }
    void showCursol();
    void hideCursol();
    void setTapWait(bool wait);
    // The reveal's completion: the cursor shows half a second later.
    void OnComplete();
    void vanish(bool vanish);

protected:
    void awake() override;
    void start() override;

private:
    glm::vec3 cursolBaseScale_{1, 1, 1};
};

// The length of `text` in UTF-16 code units, the unit reveal durations count.
int utf16Length(std::string_view text);

}  // namespace corvane
