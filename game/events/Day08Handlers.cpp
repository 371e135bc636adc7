// Day 8: the last world loaded as it is, and the view turning away from the picture for good.
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"

namespace corvane {

namespace {

void day08(EventTable& t) {
    t.add("initDay08", [](Eventer& e) { e.initCommon("GirlWorld08"); });
    t.add("girlWorld08_cameraMoveLast", [](Eventer& e) {
        e.seq().then(step::rotateTo(e.camera(), {0, -27, 0}, 3)).resume();
    });
}

const EventRows day08Rows(day08);

}  // namespace

}  // namespace corvane
