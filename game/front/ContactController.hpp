// The contact screen ("ContactScene"): a few words and the two addresses the player can write to.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class ContactController : public _BaseController {
    CORVANE_COMPONENT(ContactController)
public:
    Ref<Text> msgIntro;
    Ref<Text> titleText;
    Ref<Button> btnTwitter;
    Ref<Button> btnGame;
    Ref<Button> btnBack;

    void reflect(Reflector& r) override;

    void goTwitter();
    void goGame();
    void goBack();
    // English-type languages set the intro with wider lines.
    static void fitIntroToLanguage(Text& intro);

protected:
    void start() override;
};

}  // namespace corvane
