// One row of the language screen: the language's name and the button that chooses it.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace corvane {

class LangCell : public Component {
    CORVANE_COMPONENT(LangCell)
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
