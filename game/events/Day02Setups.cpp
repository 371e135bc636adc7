// The set-ups of day 2: the tea-table world loaded, the girl gray or coloured, asleep once the day
// is solved.
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/events/GirlWorldDay02.hpp"
#include "game/events/HandlerSupport.hpp"
#include "game/main/EventStage.hpp"

namespace corvane {

namespace {

using handler::colourGirl;
using handler::Colouring;
using handler::girlOf;

constexpr const char* WORLD_ID = "GirlWorld02";

// Loads the world and checks its class in one step. The check can only come after initCommon, so
// on an EventError the wrong world is already in place.
GirlWorldDay02& loadDay02World(Eventer& e) {
    e.initCommon(WORLD_ID);
    auto* world = dynamic_cast<GirlWorldDay02*>(&e.girlWorld());
    if (!world) throw EventError("GirlWorld02 is not the day-2 world");
    return *world;
}

void day02(EventTable& t) {
    t.add("initDay02", [](Eventer& e) {
        GameManager::deleteAllItem();
        e.initCommon(WORLD_ID, true, GameDefine::cameraPositionDown);
        e.stage.hideStatusPanel();
        colourGirl(e, Colouring::Gray);
    });
    t.add("initDay02_menu", [](Eventer& e) {
        // The returned world is not needed, but the class check still runs.
        loadDay02World(e);
        colourGirl(e, Colouring::Gray);
    });
    t.add("initDay02_result", [](Eventer& e) {
        // Unlike the r02 result below, this one keeps the world to call clearRound02 once the girl
        // is asleep and coloured, and it plays "Sleep" instead of "SleepAnime".
        GirlWorldDay02& world = loadDay02World(e);
        girlOf(e).playAnime("Sleep");
        colourGirl(e, Colouring::Coloured);
        world.clearRound02();
    });
    t.add("initDay02_result_r02", [](Eventer& e) {
        loadDay02World(e);
        girlOf(e).playAnime("SleepAnime");
        colourGirl(e, Colouring::Coloured);
    });
}

// Without this object the set-ups above would never reach the event table.
const EventRows day02Rows(day02);

}  // namespace

}  // namespace corvane
