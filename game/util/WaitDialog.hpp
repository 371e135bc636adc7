// The panel shown while a network request runs: a message and a waiting picture, no buttons.
#pragma once

#include <string>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace corvane {

class WaitDialog : public Component {
    CORVANE_COMPONENT(WaitDialog)
public:
    void reflect(Reflector& r) override;

    void show(std::string msg);
    void hide();

    Ref<Text> msgText;
    Ref<Image> iconImage;

protected:
    void awake() override;
};

}  // namespace corvane
