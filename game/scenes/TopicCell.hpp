// One row of the topics: its date and message; the row's button opens its address.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace corvane {

class TopicCell : public Component {
    CORVANE_COMPONENT(TopicCell)
public:
    Ref<Text> textDate;
    Ref<Text> textMsg;
    Ref<Button> btnSelect;

    void reflect(Reflector& r) override;

protected:
    void awake() override;
};

}  // namespace corvane
