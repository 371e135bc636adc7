// Progress steps that several handler families share: marking the scenario played through and
// reloading the main scene behind a black fade.
#pragma once

#include "engine/core/Color.hpp"

namespace corvane {
class Eventer;
}

namespace corvane::progress {

// The saved end-scenario id becomes the current scenario's id.
void saveCurrentScenarioAlready();
// The colour the scene fader fades through next.
void setFadeColor(const Color& color);
// The fader's colour black, then the controller's reload.
void reloadMainScene(Eventer& e);

}  // namespace corvane::progress
