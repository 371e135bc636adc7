// The finish scene ("FinishScene"): the game is saved as cleared and the private diary as open
// before anything shows; a box opens, a thank-you message is revealed, and out of the box comes the
// shell the player coloured last, in the colour the player gave it, with a little swing. Then the
// player shares the result (a screen capture without the buttons) or returns to the title, the
// first time through the review screen.
#pragma once

#include <string>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextReveal.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class FinishController : public _BaseController {
    CORVANE_COMPONENT(FinishController)
public:
    static constexpr double OPEN_BOX_WAIT = 2;
    static constexpr float TAP_GUARD = 2;
    static constexpr float TITLE_FADE = 2;
    static constexpr double SHARE_DELAY = 1;

    // Revealed by the TextReveal on the same object.
    Ref<Text> textThankyou;
    // Group alpha on the object.
    Ref<GameObject> shellObj;
    Ref<Image> imgShell;
    Ref<Button> btnTitle;
    Ref<Button> btnShare;
    // Group alpha on the object; its children "Close" and "Open" are its two looks.
    Ref<GameObject> box;

    void reflect(Reflector& r) override;

    void goTitle();
    void goShare();
    // The thank-you text is whole: the shell comes out of the box.
    void onCompleteText();
    void share();
    void showButton();
    void hideButton();
    // The persistent data folder + "/" + `name`.
    static std::string imagePath(const std::string& name);

protected:
    void start() override;

private:
    TextReveal* reveal() const;
    Routine captureAndShare();

    SequenceRef seq_;
};

}  // namespace corvane
