// The start scene's controller ("InitScene"): it only hands over to the splash screen.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class InitController : public _BaseController {
    CORVANE_COMPONENT(InitController)
protected:
    void start() override;
};

}  // namespace corvane
