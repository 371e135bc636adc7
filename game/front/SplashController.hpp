// The splash screen ("SplashScene"): counts the launch, shows a short message for a second and
// goes on to the title. It also reports the analytics log-in.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Text.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class SplashController : public _BaseController {
    CORVANE_COMPONENT(SplashController)
public:
    Ref<Text> textMsg;

    void reflect(Reflector& r) override;

protected:
    void start() override;

private:
    SequenceRef sequence_;
};

}  // namespace corvane
