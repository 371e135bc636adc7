// Progress steps shared by handler families.
#include "game/events/ProgressSteps.hpp"

#include "game/core/PrefUtils.hpp"
#include "game/events/Eventer.hpp"
#include "game/main/EventStage.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/util/FadeManager.hpp"

namespace corvane::progress {

// Throws before saving when no scenario is current, so the id already stored stays as it was.
void saveCurrentScenarioAlready() {
    const ScenarioEntitiy* scenario = ScenarioDirector::getCurrentScenario();
    if (!scenario) throw EventError("no scenario is being played");
    PrefUtils::saveEndScenario(scenario->scenarioId);
}

// Without a fader the call is silently skipped. The colour stays in the fader's field, which is
// why the reload handlers set their own each time.
void setFadeColor(const Color& color) {
    if (FadeManager* fader = FadeManager::Instance()) fader->fadeColor = color;
}

void reloadMainScene(Eventer& e) {
    setFadeColor(Color::black());
    e.stage.reloadMainScene();
}

}  // namespace corvane::progress
