// The set-ups of day 6: the red table under the cloth, the shell with its girls, the dead things,
// the drawn items cleared once the world that showed them is loaded.
#include "game/core/GameManager.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/events/GirlWorldDay06_Shell.hpp"
#include "game/main/EventStage.hpp"

namespace corvane {

namespace {

constexpr const char* TABLE_ID = "GirlWorld01";

GirlWorldDay06_Shell& loadShell(Eventer& e) {
    e.initCommon("GirlWorld06_shell");
    auto* world = dynamic_cast<GirlWorldDay06_Shell*>(&e.girlWorld());
    if (!world) throw EventError("GirlWorld06_shell is not the day-6 shell");
    return *world;
}

void day06(EventTable& t) {
    t.add("initDay06", [](Eventer& e) {
        GameManager::deleteAllItem();
        e.initCommon(TABLE_ID);
        e.stage.addCloth();
    });
    t.add("initDay06_menu01", [](Eventer& e) { e.initCommon(TABLE_ID); });
    t.add("initDay06_menu02", [](Eventer& e) { e.initCommon("GirlWorld07_dead"); });
    t.add("initDay06_shell", [](Eventer& e) { loadShell(e).showNormalGirl(); });
    t.add("initDay06_shell_dummy", [](Eventer& e) { loadShell(e).showDummyGirl(); });
    t.add("initDay06_result01", [](Eventer& e) {
        e.initCommon(TABLE_ID);
        GameManager::deleteAllItem();
    });
    t.add("initDay06_dead", [](Eventer& e) {
        e.initCommon("GirlWorld06_dead");
        GameManager::deleteAllItem();
    });
}

const EventRows day06Rows(day06);

}  // namespace

}  // namespace corvane
