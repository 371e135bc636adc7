// One row of the log screen: the speaker's label and the line.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Text.hpp"

namespace corvane {

class StoryLogObject : public Component {
    CORVANE_COMPONENT(StoryLogObject)
public:
    Ref<Text> textName;
    Ref<Text> textMsg;

    void reflect(Reflector& r) override;

protected:
    void awake() override;
};

}  // namespace corvane
