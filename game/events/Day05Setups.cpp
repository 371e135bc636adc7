// The set-ups of day 5: the walk in the mist, without the umbrella or as authored, and the flower
// game, the girl gray until the day is solved.
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/events/GirlWorldDay05_Walk.hpp"
#include "game/events/HandlerSupport.hpp"
#include "game/main/EventStage.hpp"

namespace corvane {

namespace {

using handler::colourGirl;
using handler::Colouring;

constexpr const char* WALK_ID = "GirlWorld05_walk";
constexpr const char* FLOWER_ID = "GirlWorld05_flower";

GirlWorldDay05_Walk& loadWalk(Eventer& e) {
    e.initCommon(WALK_ID);
    auto* world = dynamic_cast<GirlWorldDay05_Walk*>(&e.girlWorld());
    if (!world) throw EventError("GirlWorld05_walk is not the day-5 walk");
    return *world;
}

void day05(EventTable& t) {
    t.add("initDay05_mist", [](Eventer& e) {
        GameManager::deleteAllItem();
        loadWalk(e).modeMist();
        GameManager::deleteAllItem();
    });
    t.add("initDay05_umb", [](Eventer& e) { loadWalk(e).modeUmb(); });
    t.add("initDay05_walk", [](Eventer& e) {
        loadWalk(e).modeStart();
        PrefUtils::saveItemHave("umb", false);
    });
    t.add("initDay05_flower", [](Eventer& e) {
        GameManager::deleteAllItem();
        e.initCommon(FLOWER_ID);
        colourGirl(e, Colouring::Gray);
        e.fire("girlWorld05_setFlower", {});
    });
    t.add("initDay05_result", [](Eventer& e) {
        e.initCommon(FLOWER_ID);
        colourGirl(e, Colouring::Coloured);
    });
}

const EventRows day05Rows(day05);

}  // namespace

}  // namespace corvane
