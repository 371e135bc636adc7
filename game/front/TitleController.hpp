// The title screen ("TitleScene"): a picture, logo and music that reflect the saved progress, the
// continue button that pulses in after a moment, the chapter, settings and file-prompt buttons
// that fade in later (or at once on a tap), the daily play-record upload and push handling.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/platform/PushMessaging.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/util/AlertDialog.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class TitleController : public _BaseController {
    CORVANE_COMPONENT(TitleController)
public:
    // The push data entry that marks a message the user opened from a notification; the title
    // acts on no other message.
    static constexpr std::string_view PUSH_KEY_OPENED = "notification_opened";
    static constexpr std::string_view PUSH_KEY_URL = "url";
    static constexpr std::string_view PUSH_KEY_NEWS = "news";

    Ref<Button> loadButton;
    Ref<Button> chapterButton;
    Ref<Button> optionButton;
    Ref<Button> filePromptButton;
    // The screen area whose tap reveals the buttons at once.
    Ref<Button> screenButton;
    Ref<Image> titleImage;
    Ref<Image> logoImage;
    Ref<AlertDialog> alertDialog;
    SequenceRef seqSound;
    bool pushEventAdd = false;

    void reflect(Reflector& r) override;

    void goMain();
    void goIndex();
    void goFile();
    void goSetting();
    void onTapScreen();

    void setPushEvent();
    void removePushEvent();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushData& message);

protected:
    void start() override;
    void onDestroy() override;

private:
    void showLook(bool gameClear, int round, int day);
    void startButtonFades();
    void sendPlayRecord();

    SequenceRef seqLoad_;
    SequenceRef seqLoadPulse_;
    SequenceRef seqButtons_;
    int tokenSubscription_ = 0;
    int messageSubscription_ = 0;
};

}  // namespace corvane
