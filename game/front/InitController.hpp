// The start scene's controller ("InitScene"): it lets the play record name the scenario the
// director has loaded, then hands over to the splash screen.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class InitController : public _BaseController {
    CORVANE_COMPONENT(InitController)
public:
    // The services layer sits below the scenario director; the front fills its hook.
    static void connectPlayRecordToScenario();

protected:
    void start() override;
};

}  // namespace corvane
