// The library ("LibraryScene"): illustrated notes on pigments and painting, one page at a time,
// paged both ways round.
#pragma once

#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/LibraryEntity.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class LibraryController : public _BaseController {
    CORVANE_COMPONENT(LibraryController)
public:
    Ref<Image> image;
    Ref<Text> titleText;
    Ref<Text> detailText;
    Ref<Text> noText;
    Ref<Text> headerText;
    Ref<Button> btnNext;
    Ref<Button> btnPrev;
    Ref<Button> btnBack;
    std::vector<LibraryEntity> list;
    int currentIndex = 0;

    void reflect(Reflector& r) override;

    // Shows entry `currentIndex`; nothing with an empty table.
    void showEntry();
    // One page on or back, from the last to the first and the first to the last.
    void moveNext();
    void moveBack();
    void goBack();
    // English-type languages set the note with single line spacing.
    static void fitDetailToLanguage(Text& detail);

protected:
    void start() override;
};

}  // namespace corvane
