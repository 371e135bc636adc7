// The set-ups of day 3: the birdcage world loaded, its cage filled or broken before the world
// starts, the girl gray or coloured, the cats of round 2 held.
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/events/GirlWorldDay03.hpp"
#include "game/events/HandlerSupport.hpp"
#include "game/main/EventStage.hpp"

namespace corvane {

namespace {

using handler::colourGirl;
using handler::Colouring;

constexpr const char* WORLD_ID = "GirlWorld03";

// The world's start runs after the set-up returns, so the cage state set here is the one it shows.
GirlWorldDay03& loadDay03World(Eventer& e, BirdcageState cage = BirdcageState::Hide) {
    e.initCommon(WORLD_ID);
    auto* world = dynamic_cast<GirlWorldDay03*>(&e.girlWorld());
    if (!world) throw EventError("GirlWorld03 is not the day-3 world");
    world->setBirdcageStatus(cage);
    return *world;
}

void hold(std::initializer_list<const char*> ids) {
    for (const char* id : ids) PrefUtils::saveItemHave(id, true);
}

void day03(EventTable& t) {
    t.add("initDay03", [](Eventer& e) {
        GameManager::deleteAllItem();
        loadDay03World(e);
        if (GameObject* cloth = e.stage.getCloth()) cloth->setActive(true);
        colourGirl(e, Colouring::Gray);
    });
    t.add("initDay03_menu", [](Eventer& e) {
        loadDay03World(e);
        colourGirl(e, Colouring::Gray);
    });
    t.add("initDay03_result", [](Eventer& e) {
        loadDay03World(e, BirdcageState::BirdClose);
        colourGirl(e, Colouring::Coloured);
    });
    t.add("initDay03_r02_op", [](Eventer& e) {
        GameManager::deleteAllItem();
        loadDay03World(e, BirdcageState::Break);
        colourGirl(e, Colouring::Gray);
    });
    t.add("initDay03_r02_menu", [](Eventer& e) {
        loadDay03World(e, BirdcageState::Break);
        colourGirl(e, Colouring::Gray);
    });
    t.add("initDay03_r02_menu02", [](Eventer& e) {
        loadDay03World(e, BirdcageState::Break);
        colourGirl(e, Colouring::Gray);
        hold({"cat02", "cat03"});
        e.stage.setCameraCurrentRoomIndex("rich");
    });
    t.add("initDay03_r02_menu03", [](Eventer& e) {
        loadDay03World(e, BirdcageState::Break);
        colourGirl(e, Colouring::Gray);
        hold({"cat01", "cat02", "cat03"});
    });
    t.add("initDay03_result_r02", [](Eventer& e) {
        loadDay03World(e, BirdcageState::CatClose);
        colourGirl(e, Colouring::Coloured);
    });
}

const EventRows day03Rows(day03);

}  // namespace

}  // namespace corvane
