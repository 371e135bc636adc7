// One row of the index screens: a thumbnail, the selection frame and the title.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace corvane {

class IndexCell : public Component {
    CORVANE_COMPONENT(IndexCell)
public:
    Ref<Image> thumbnailImage;
    Ref<Image> imageSelected;
    Ref<Text> textTitle;
    Ref<Button> btnSelect;

    void reflect(Reflector& r) override;

protected:
    void awake() override;
};

}  // namespace corvane
