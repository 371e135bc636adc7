// The day-7 world's appearance sequence, run on the world's clock during a picture battle.
#include "game/events/GirlWorldDay07.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(GirlWorldDay07);

void GirlWorldDay07::reflect(Reflector& r) {
    GirlWorld::reflect(r);
    r.field("girls", girls);
}

void GirlWorldDay07::startWorld() { showGirls("Close"); }

// Drops the sequence of an earlier turn first, so two never run together and the count begins
// again at zero. "Clear" comes at 10 seconds and "Eye" at 15. The girls are not set back to
// "Close" here, so a new turn begins with the look the last one left.
void GirlWorldDay07::drawStart() {
    if (seq) seq->kill();
    seq = Sequence::create(&world());
    seq->appendInterval(APPEAR_SECONDS)
        .appendCallback([this] {
            showGirls("Clear");
            ScenarioDirector::setCurrentPictureInfoState("Appear");
        })
        .appendInterval(EYE_SECONDS)
        .appendCallback([this] {
            showGirls("Eye");
            ScenarioDirector::setCurrentPictureInfoState("");
        })
        .linkTo(&gameObject());
}

// Restores neither the look nor the picture state: a turn ended at 12 seconds leaves "Clear" and
// "Appear" in place.
void GirlWorldDay07::drawEnd() {
    if (seq) seq->kill();
    seq.reset();
}

void GirlWorldDay07::showGirls(const char* look) { TobelUtils::showSimpleSprite(girls.get(), look); }

}  // namespace corvane
