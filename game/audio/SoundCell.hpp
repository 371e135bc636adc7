// One row of the music room: the track's label and the button that plays it.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace corvane {

class SoundCell : public Component {
    CORVANE_COMPONENT(SoundCell)
public:
    Ref<Text> textTitle;
    Ref<Button> btnSelect;

    void reflect(Reflector& r) override;

    // Red title when selected, white otherwise.
    void selected(bool isSelected);

protected:
    void awake() override;
};

}  // namespace corvane
