// A list row that is only a title and a button, red while it is the marked row: the rows of the
// language screen, the music room and the chapter screen.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace corvane {

class TitleRowCell : public Component {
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
