// The set-ups of day 4: the bedroom of the search, the still life, the stage game with its opening
// or result stage, the death world, and round 2's box shut or open; the girl gray where she waits
// for colour, and the items each step of the day counts as held.
#include <initializer_list>

#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/events/GirlWorldDay04.hpp"
#include "game/events/GirlWorldDay04_Box.hpp"
#include "game/events/HandlerSupport.hpp"
#include "game/main/EventStage.hpp"

namespace corvane {

namespace {

using handler::colourGirl;
using handler::Colouring;

constexpr const char* BED = "GirlWorld04_bed";
constexpr const char* BOX = "GirlWorld04_box";
constexpr const char* STAGE = "GirlWorld04";
const glm::vec3 BOX_CAMERA{0, 1.1f, -2};

void holds(std::initializer_list<const char*> items, bool held = true) {
    for (const char* id : items) PrefUtils::saveItemHave(id, held);
}

void grayWorld(Eventer& e, const char* world) {
    e.initCommon(world);
    colourGirl(e, Colouring::Gray);
}

template <class W>
W& loaded(Eventer& e, const char* id) {
    auto* world = dynamic_cast<W*>(&e.girlWorld());
    if (!world) throw EventError(std::string(id) + " is not the world of its class");
    return *world;
}

// The box world with the box shut or open and the burning lamp in hand.
void boxWithLamp(Eventer& e, bool open) {
    grayWorld(e, BOX);
    auto& world = loaded<GirlWorldDay04_Box>(e, BOX);
    if (open)
        world.openBox();
    else
        world.closeBox();
    holds({"box"}, false);
    holds({"lamp_fire"});
}

void round1(EventTable& t) {
    t.add("initDay04", [](Eventer& e) {
        GameManager::deleteAllItem();
        grayWorld(e, BED);
        e.stage.addCloth();
    });
    t.add("initDay04_search", [](Eventer& e) { grayWorld(e, BED); });
    t.add("initDay04_search02", [](Eventer& e) {
        grayWorld(e, BED);
        e.stage.setRoomMode("rich", "door");
        e.stage.setCameraCurrentRoomIndex("door");
        holds({"lamp"});
    });
    t.add("initDay04_search03", [](Eventer& e) {
        grayWorld(e, BED);
        e.stage.setCameraCurrentRoomIndex("rich");
        holds({"lamp", "book"});
    });
    t.add("initDay04_menu", [](Eventer& e) {
        grayWorld(e, "GirlWorld04_vanitas");
        holds({"skull", "rap", "book", "lamp", "crown"});
    });
    t.add("initDay04_menu02", [](Eventer& e) {
        e.initCommon(STAGE);
        e.fire("girlWorld04_initStage", {GirlWorldDay04::OPENING_STAGE});
        holds({"skull", "rap", "book", "lamp", "crown"});
    });
    t.add("initDay04_result", [](Eventer& e) {
        e.initCommon(STAGE);
        e.fire("girlWorld04_initStage", {"Stage01"});
    });
    t.add("initDay04_finish", [](Eventer& e) { e.initCommon(STAGE, false); });
    t.add("initDay04_death", [](Eventer& e) { grayWorld(e, "GirlWorld04_death"); });
}

void round2(EventTable& t) {
    t.add("initDay04_r02_bed", [](Eventer& e) {
        GameManager::deleteAllItem();
        grayWorld(e, BED);
    });
    t.add("initDay04_r02_bed_battle", [](Eventer& e) {
        grayWorld(e, BED);
        holds({"box"}, false);
    });
    t.add("initDay04_r02_box", [](Eventer& e) { boxWithLamp(e, false); });
    // The open box brings the storm; the window it strikes is the player's to draw.
    t.add("initDay04_r02_box_open", [](Eventer& e) {
        boxWithLamp(e, true);
        holds({"window"});
    });
    t.add("initDay04_box", [](Eventer& e) { e.initCommon(BOX, true, BOX_CAMERA); });
}

const EventRows round1Rows(round1);
const EventRows round2Rows(round2);

}  // namespace

}  // namespace corvane
