// The review screen ("ReviewScene"), shown once after the game is first finished: a closing
// picture fades in; on Android the platform's in-app review is asked to show its rating dialog
// first. The close button returns to the title; it shows no sooner than the fade into the screen ends. The OK button
// (the store page) stays hidden in this flow but keeps its handler.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class ReviewController : public _BaseController {
    CORVANE_COMPONENT(ReviewController)
public:
    Ref<Text> textMsg;
    Ref<Button> okButton;
    Ref<Button> cancelButton;
    Ref<Image> image;

    void reflect(Reflector& r) override;

    // Close: the title, through the fader with 2 s.
    void goTitle();
    // OK: the game's store page in the browser.
    void goReview();
    // Asks the review service for a ticket, then launches its dialog; the outcome is not looked
    // at. Skipped where the platform has no review service.
    void RequestReviewAndroid();

protected:
    void start() override;

private:
    // Shows the close button once no scene fade runs, then fades the picture in.
    Routine showCloseOnceFadedIn();

    SequenceRef sequence_;
    SequenceRef pictureFade_;
};

}  // namespace corvane
