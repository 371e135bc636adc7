// One credit block of the ending roll: a heading and its names, one a line.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Text.hpp"

namespace corvane {

class EndingCell : public Component {
    CORVANE_COMPONENT(EndingCell)
public:
    Ref<Text> textTitle;
    Ref<Text> textName;

    void reflect(Reflector& r) override;

protected:
    void start() override;
};

}  // namespace corvane
