// The day-2 world's set-up by round and the girl's eating clock.
#include "game/events/GirlWorldDay02.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/Sequence.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane {

// Runs the tea table: round 1 shows the fruit, later rounds the tea things, and in round 2 a clock
// makes the girl eat the cakes. While a turn is open, updateMainThread advances ctEat, and each
// timeout either calls changeEatState for the next cake or, with none left, forces the girl to
// turn. Reactions learn her progress through the flag table of the current picture info.
CORVANE_REGISTER_COMPONENT(GirlWorldDay02);

namespace {
// What each bite publishes and how long the girl takes before the next one.
struct EatStep {
    const char* cup;
    const char* anime;
    float nextPeriod;
};
// Indexed by the cake just eaten. In one unbroken turn with four cakes, the bites fall at 9, 13,
// 18 and 19 seconds, and the forced turn at 20.
constexpr EatStep EAT_STEPS[] = {
    {"fast", "Eat", 4},
    {"just", "Dalk", 5},
    {"late", "EatFast", 1},
    {"late", "EatFast2", 1},
};
}  // namespace

void GirlWorldDay02::reflect(Reflector& r) {
    GirlWorld::reflect(r);
    r.field("fruit", fruit);
    r.field("dish", dish);
    r.field("teaDish", teaDish);
    r.field("cakeList", cakeList);
    r.field("hitDeskSpace", hitDeskSpace);
    r.field("hitDeskTeaSpace", hitDeskTeaSpace);
    r.field("hitGirlHead", hitGirlHead);
    r.field("hitGirlHand", hitGirlHand);
    r.field("hitGirlFace", hitGirlFace);
    r.field("hitGirlOther", hitGirlOther);
}

void GirlWorldDay02::startWorld() {
    const bool firstRound = PrefUtils::loadRound() == 1;
    for (const Ref<GameObject>* roundOne :
         {&fruit, &hitDeskSpace, &hitGirlHead, &hitGirlHand, &hitGirlFace, &hitGirlOther})
        setActive(*roundOne, firstRound);
    for (const Ref<GameObject>* tea : {&dish, &teaDish, &hitDeskTeaSpace}) setActive(*tea, !firstRound);
}

void GirlWorldDay02::updateMainThread() {
    if (stopFlag) return;
    ctEat.update(static_cast<float>(world().time().deltaTime));
    if (!ctEat.isTimeout()) return;
    // This test also guards the unchecked cakeList access in changeEatState.
    if (cakeIndex < static_cast<int>(cakeList.size())) {
        changeEatState();
        return;
    }
    stopFlag = true;
    setGirlForceTurn(true);
}

void GirlWorldDay02::drawStart() {
    if (PrefUtils::loadRound() != 2) return;
    stopFlag = false;
    setCup("fast");
}

// cakeIndex is left alone, so the next turn goes on with the next cake.
void GirlWorldDay02::drawEnd() {
    stopFlag = true;
    ctEat.reset();
}

void GirlWorldDay02::clearRound02() {
    for (const Ref<GameObject>& cake : cakeList) setActive(cake, false);
}

void GirlWorldDay02::changeEatState() {
    ctEat.reset();
    const int index = cakeIndex++;
    // A copy of the reference, so the delayed callback does not depend on a local variable or on
    // the list.
    Ref<GameObject> cake = cakeList[index];
    Sequence::create(&world())
        ->appendInterval(CAKE_GONE_DELAY)
        .appendCallback([cake] { setActive(cake, false); })
        .linkTo(&gameObject());
    // Cakes beyond the table still vanish, but play no anime and leave the period as it was: a
    // fifth cake, index 4, keeps the 1 second of the fourth.
    if (index >= static_cast<int>(std::size(EAT_STEPS))) {
        setCup("");
        return;
    }
    const EatStep& step = EAT_STEPS[index];
    setCup(step.cup);
    if (Girl* g = girl.get()) g->playAnime(step.anime);
    ctEat.max = step.nextPeriod;
}

// With no current picture info there is nowhere to publish, and the value is dropped.
void GirlWorldDay02::setCup(const std::string& value) {
    if (ScenarioDirector::currentPictureInfo) ScenarioDirector::currentPictureInfo->flagTable["cup"] = value;
}

}  // namespace corvane
