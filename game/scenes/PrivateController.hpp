// The girl's diary ("PrivateScene"), open once the game is finished: the completion figures appear,
// the page brightens (fully only when every dead end has been found), and then the diary's messages,
// one per tap, round and round; back and share come with the last message.
#pragma once

#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextReveal.hpp"
#include "game/core/PrivateEntity.hpp"
#include "game/main/MsgPanel.hpp"
#include "game/util/AlertDialog.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class PrivateController : public _BaseController {
    CORVANE_COMPONENT(PrivateController)
public:
    Ref<Text> textComp;
    Ref<Text> textCnt;
    Ref<MsgPanel> msgPanel;
    Ref<Image> image;
    Ref<Button> backBtn;
    Ref<Button> shareBtn;
    // Where a share left its files on a platform without a share sheet.
    Ref<AlertDialog> alertDialog;
    std::vector<PrivateEntity> listPrivate;
    int msgIndex = 0;

    void reflect(Reflector& r) override;

    // The message panel's tap: completes a message being written, else shows the next one.
    void next();
    void goBack();
    void goShare();

    // What the share sheet gets as its text.
    static std::string shareText();

protected:
    void start() override;

private:
    void setButtonsShown(bool shown);
    static void reveal(Text* text, const std::string& words);

    SequenceRef intro_;
};

}  // namespace corvane
