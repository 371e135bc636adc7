// Shared handlers: opening a drawing and going on to its next turn; the day-4 battle's judge.
#include "game/core/GameDefine.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/events/ProgressSteps.hpp"
#include "game/main/EventStage.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane {

namespace {

// Only the exact word "clear" empties the draw info, and it does so before the judge runs. Any
// other text, such as "notClear", leaves the info as it is.
void drawContinue(Eventer& e, const std::string& s) {
    if (s == "clear") e.stage.getCurrentDrawInfo().clearInfo();
    e.stage.drawJudge();
}

void drawing(EventTable& t) {
    for (const char* eventId : {"drawStart", "drawStartColor"})
        t.add(eventId, [](Eventer& e) { e.stage.drawPicture(true); });
    t.add("drawContinue", [](Eventer& e, const std::string& s) { drawContinue(e, s); });
    // The same id as the row above is no duplicate, because rows are keyed by id and parameter
    // count. Without a parameter the event clears.
    t.add("drawContinue", [](Eventer& e) { drawContinue(e, "clear"); });
    t.add("drawContinueClear", [](Eventer& e) { drawContinue(e, "clear"); });
    t.add("drawContinueColor", [](Eventer& e) { drawContinue(e, "notClear"); });
    t.add("drawJudgeDay04Game", [](Eventer& e) {
        // A win is saved before the scene reloads, so the reload starts with it recorded.
        // Otherwise the drawing goes on with its info cleared.
        if (ScenarioDirector::isWin(GameDefine::DAY04_BATTLE_WIN)) {
            progress::saveCurrentScenarioAlready();
            progress::reloadMainScene(e);
        } else {
            drawContinue(e, "clear");
        }
    });
}

const EventRows rows(drawing);

}  // namespace

}  // namespace corvane
