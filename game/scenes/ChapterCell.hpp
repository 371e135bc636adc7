// One row of the chapter screen: the chapter's title, red while it is the marked row.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace corvane {

class ChapterCell : public Component {
    CORVANE_COMPONENT(ChapterCell)
public:
    Ref<Text> textTitle;
    Ref<Button> btnSelect;

    void reflect(Reflector& r) override;

    void selected(bool isSelected);

protected:
    void awake() override;
};

}  // namespace corvane
