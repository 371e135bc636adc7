// A speech balloon over the picture: the girl's or the old man's line, revealed character by
// character; it drives the message panel's cursor. One object per line, made from the balloon
// template by the main scene controller.
#pragma once

#include <string>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextReveal.hpp"

namespace corvane {

class MsgPanel;

class MsgBallon : public Component {
    CORVANE_COMPONENT(MsgBallon)
public:
    static constexpr float TEXT_DURATION_CHAR = 0.05f;

    Ref<Text> textMsg;
    bool autoDelete = false;
    Ref<Image> imgGirl;
    Ref<Image> imgOld;
    Ref<TextReveal> animator;
    Ref<MsgPanel> msgPanel;

    void reflect(Reflector& r) override;

    // "girl" shows the girl's frame, any other type the old man's.
    void setup(const std::string& type, MsgPanel* panel);
    void showMsg(const std::string& msg);
    void clearMsg();
    void finish();
    bool isFinish() const;
    void onStartMsg();
    void onFinishMsg();

protected:
    void awake() override;
    void start() override;
};

}  // namespace corvane
