// The room command panel: the phone, draw and sketch buttons and the room arrows, shown as the
// scenario allows, with the phone button's pulsing alert mark.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace corvane {

class MenuCmdPanel : public Component {
    CORVANE_COMPONENT(MenuCmdPanel)
public:
    static constexpr int RUSSIAN_BUTTON_TEXT_SIZE = 22;

    Ref<Button> btnWiki;
    Ref<Button> btnDraw;
    Ref<Button> btnGallary;
    Ref<Image> wikiAlertImage;
    Ref<Button> btnLeft;
    Ref<Button> btnRight;
    int wiki = 0;
    int draw = 0;
    SequenceRef seqHilight;

    void reflect(Reflector& r) override;

    void controlButton(int wikiMode, int drawMode, int color, int move);
    void show();
    void hide();
    void watchMode();
    void unWatchMode();
    static bool getBool(int val) { return val != 0; }
    void setWikiHilighted(bool hilight);

protected:
    void start() override;
};

}  // namespace corvane
