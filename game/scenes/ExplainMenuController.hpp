// The one-time menu explanation ("ExplainMenuScene") shown after the first continue: a short text
// about the in-game menu; a tap goes on to the main scene.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class ExplainMenuController : public _BaseController {
    CORVANE_COMPONENT(ExplainMenuController)
public:
    Ref<Text> textMsg;
    // The scene's tap area.
    Ref<Button> window;

    void reflect(Reflector& r) override;

    void OnClickWindow();

protected:
    void start() override;
};

}  // namespace corvane
