// A one-card screen of one chapter of the index: its picture and title, and the button that
// starts it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/IndexEntity.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class HistoryController : public _BaseController {
    CORVANE_COMPONENT(HistoryController)
public:
    Ref<Image> image;
    Ref<Text> titleText;
    Ref<Button> playButton;
    std::vector<IndexEntity> listIndex;
    int index = 2;  // the third row

    void reflect(Reflector& r) override;

    // "Textures/History/day03-01" for day 3, round 1.
    static std::string pictureFor(int day, int round);

    void createGallary();
    void goMain();

protected:
    void start() override;
};

}  // namespace corvane
