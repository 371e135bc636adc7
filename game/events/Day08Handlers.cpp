// Day 8: the last world loaded as it is (with the cloth in hand for the drawing), and the view
// turning away from the picture for good.
#include "game/core/PrefUtils.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"

namespace corvane {

namespace {

constexpr const char* LAST_WORLD_ID = "GirlWorld08";

void day08(EventTable& t) {
    t.add("initDay08", [](Eventer& e) { e.initCommon(LAST_WORLD_ID); });
    t.add("initDay08_menu", [](Eventer& e) {
        e.initCommon(LAST_WORLD_ID);
        PrefUtils::saveItemHave("cloth08", true);
    });
    t.add("girlWorld08_cameraMoveLast", [](Eventer& e) {
        e.seq().then(step::rotateTo(e.camera(), {0, -27, 0}, 3)).resume();
    });
}

const EventRows day08Rows(day08);

}  // namespace

}  // namespace corvane
