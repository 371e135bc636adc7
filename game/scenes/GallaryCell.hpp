// One cell of the dead-end gallery: the picture, the cover shown until the dead end is reached,
// the title and the button.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace corvane {

class GallaryCell : public Component {
    CORVANE_COMPONENT(GallaryCell)
public:
    Ref<Image> img;
    Ref<Image> maskImg;
    Ref<Button> btnSelect;
    Ref<Text> titleText;

    void reflect(Reflector& r) override;

protected:
    void awake() override;
};

}  // namespace corvane
