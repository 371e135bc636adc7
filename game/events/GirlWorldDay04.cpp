// The stage game's curtain, stages and hourglass.
#include "game/events/GirlWorldDay04.hpp"

#include <cstdio>

#include "engine/core/Random.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/items/ItemPicture.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane {

// Runs a stage game with an hourglass that counts down and a curtain behind which the stage
// changes. update lowers `time` step by step once startTime was called, and at 0 it forces the
// turn, which drawEnd then marks as TIMEOUT. changeStageRandom picks a stage and an item to hide,
// and closeCurtain calls changeStage while the curtain is shut. setupStage records the result in
// currentStage, where getCurrentStageItemObject looks items up.
CORVANE_REGISTER_COMPONENT(GirlWorldDay04);

void GirlWorldDay04::reflect(Reflector& r) {
    GirlWorld::reflect(r);
    r.field("curtainLeft", curtainLeft);
    r.field("curtainRight", curtainRight);
    r.field("stages", stages);
    r.field("stage00", stage00);
    r.field("clock", clock);
    r.field("clockGrass", clockGrass);
    r.field("items", items);
}

void GirlWorldDay04::startWorld() {
    if (GameObject* c = clock.get()) {
        Transform& x = c->transform();
        // The resting place must be stored before the clock is lowered by 5, or clockPosition
        // would hold the lowered one.
        clockPosition = x.localPosition();
        x.setLocalPosition(clockPosition - glm::vec3{0, 5, 0});
    }
    updateClockPicture();
}

void GirlWorldDay04::update(float dt) {
    if (!timecount) return;
    ctLimit.update(dt);
    if (!ctLimit.isTimeout()) return;
    // The overshoot carries into the next step, so ten steps take twenty seconds, not a frame more each.
    ctLimit.cnt -= ctLimit.max;
    // At 0 the timer keeps cycling but nothing more happens, so the turn is forced once per
    // countdown.
    if (time > 0) {
        --time;
        updateClockPicture();
        // The last grain ends the turn for a player who stopped drawing; it is judged as "timeout".
        if (time == 0) setGirlForceTurn(true);
    }
}

// Looks only at the hourglass: a turn that ends at 0 counts as a timeout, whether or not the last
// step forced it.
void GirlWorldDay04::drawEnd() {
    if (time == 0) ScenarioDirector::setCurrentPictureInfoState(TIMEOUT);
}

// Also withdraws the forced turn that the last step may have requested. timecount is not touched:
// a running hourglass goes on from the full limit, and one not yet started still needs startTime.
void GirlWorldDay04::resetTime() {
    time = TIME_LIMIT;
    setGirlForceTurn(false);
    ctLimit.reset();
    updateClockPicture();
}

void GirlWorldDay04::startTime() { timecount = true; }

void GirlWorldDay04::updateClockPicture() {
    GameObject* grass = clockGrass.get();
    if (!grass) return;
    char name[8];
    // The pictures are named with two digits, so 7 selects "07". Every other picture is hidden; if
    // none has the name, all are.
    std::snprintf(name, sizeof name, "%02d", time);
    for (GameObject* picture : grass->children()) picture->setActive(picture->name() == name);
}

// Draws a second time when the first result repeats the old one, and accepts whatever comes.
// Repeats become rarer but stay possible: with 4 entries the chance falls from 1 in 4 to 1 in 16.
// Callers make sure that count is not 0.
int GirlWorldDay04::drawIndex(int count, int old) {
    const int first = Random::range(count);
    return first == old ? Random::range(count) : first;
}

std::string GirlWorldDay04::changeStageRandom() {
    if (Girl* g = girl.get()) g->gameObject().setActive(false);
    std::string stageId;
    if (!stages.empty()) {
        const int stageIndex = drawIndex(static_cast<int>(stages.size()), oldStageIndex);
        oldStageIndex = stageIndex;
        if (GameObject* stage = stages[stageIndex].get()) stageId = stage->name();
    }
    std::string hideItem;
    if (!items.empty()) {
        const int itemIndex = drawIndex(static_cast<int>(items.size()), oldItemIndex);
        oldItemIndex = itemIndex;
        hideItem = items[itemIndex];
    }
    closeCurtain(stageId, hideItem);
    // The caller gets the hidden item's name at once, while the stage itself changes only when the
    // curtain has closed.
    return hideItem;
}

// Closes, changes the stage, holds, then opens. The slides are relative, so the opening pair must
// be the exact reverse of the closing pair or the halves would drift with each change. If a half
// is missing, the slides are left out but the stage still changes.
void GirlWorldDay04::closeCurtain(const std::string& stageId, const std::string& hideItem) {
    GameObject* left = curtainLeft.get();
    GameObject* right = curtainRight.get();
    auto seq = Sequence::create(&world());
    auto slide = [](GameObject* half, float by) {
        return tween::relative(tween::localMoveAxis(half->transform(), tween::Axis::X, by, CURTAIN_SECONDS));
    };
    if (left && right) seq->append(slide(left, CURTAIN_TRAVEL)).join(slide(right, -CURTAIN_TRAVEL));
    // Runs after this function has returned, hence the strings held by value and the reference
    // that is checked again before use.
    seq->appendCallback([self = Ref<GirlWorldDay04>(this), stageId, hideItem] {
        if (GirlWorldDay04* w = self.get()) w->changeStage(stageId, hideItem);
    });
    seq->appendInterval(CURTAIN_CLOSED_SECONDS);
    if (left && right) seq->append(slide(left, -CURTAIN_TRAVEL)).join(slide(right, CURTAIN_TRAVEL));
    seq->linkTo(&gameObject());
}

// Activates the stage with the given name and hides the others; the opening stage is held apart
// from the list and switched separately. An id that matches nothing leaves currentStage as it was,
// since only setupStage sets it.
void GirlWorldDay04::changeStage(const std::string& stageId, const std::string& hideItem) {
    if (Girl* g = girl.get()) g->gameObject().setActive(false);
    for (const Ref<GameObject>& ref : stages) {
        GameObject* stage = ref.get();
        if (!stage) continue;
        stage->setActive(stage->name() == stageId);
        if (stage->name() == stageId) setupStage(*stage, hideItem);
    }
    const bool opening = stageId == OPENING_STAGE;
    setActive(stage00, opening);
    if (opening)
        if (GameObject* s = stage00.get()) setupStage(*s, hideItem);
}

void GirlWorldDay04::setupStage(GameObject& stage, const std::string& hideItem) {
    for (GameObject* child : stage.children()) {
        ItemPicture* picture = child->getComponent<ItemPicture>();
        if (!picture) continue;
        // Children without an ItemPicture were skipped above and keep their state, so scenery is
        // never hidden by name.
        child->setActive(child->name() != hideItem);
        const std::string saved = PrefUtils::loadItemSaveColor(child->name());
        // An item with no saved colour keeps the look and order it has in the scene.
        if (saved.empty()) continue;
        picture->setOrder(GameDefine::ORDER_ITEM_PREVIEW);
        picture->setColor(saved);
    }
    currentStage = Ref<GameObject>(&stage);
}

// Searches direct children whether active or not, so the hidden item can be found too. Before the
// first stage is set up the result is null.
GameObject* GirlWorldDay04::getCurrentStageItemObject(const std::string& item) const {
    GameObject* stage = currentStage.get();
    if (!stage) return nullptr;
    for (GameObject* child : stage->children())
        if (child->name() == item) return child;
    return nullptr;
}

}  // namespace corvane
