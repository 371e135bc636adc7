// The life gauge; see LifeCounter.hpp.
#include "game/items/LifeCounter.hpp"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"

namespace corvane {

// Shows GameManager::playerPower as a number and as the size of the back image, and changes it a
// point at a time. subLifeAnime and addLife only load a count of points and a timer step; update
// then spends one point per timeout through GameManager and refreshes the display. The back
// image's colour is recorded at the start, since update restores it every frame.
CORVANE_REGISTER_COMPONENT(LifeCounter);

void LifeCounter::reflect(Reflector& r) {
    r.field("backImage", backImage);
    r.field("foreImage", foreImage);
    r.field("lifeText", lifeText);
}

void LifeCounter::start() {
    if (backImage) colorBack = backImage->color();
    if (foreImage) {
        Transform& fore = foreImage->transform();
        auto pulse = Sequence::create(&world());
        pulse->append(tween::scale(fore, 0.8f, 1.0)).append(tween::scale(fore, 1.0f, 1.0));
        pulse->setLoops(-1).setAmbient();
        // The pulse loops without end, so it is linked to this component.
        pulse->linkTo(this);
    }
    updateLife();
}

void LifeCounter::updateLife() {
    if (lifeText) lifeText->text = std::to_string(GameManager::playerPower);
    if (backImage) {
        // Both sides are cast because an integer division would give 0 for every life below the
        // maximum. With a LIFE_MAX of 10, a life of 5 scales the body to 0.5.
        const float f = static_cast<float>(GameManager::playerPower) / static_cast<float>(GameDefine::LIFE_MAX);
        backImage->transform().setLocalScale({f, f, f});
    }
}

float LifeCounter::between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

void LifeCounter::update(float dt) {
    Image* back = backImage.get();
    // Undoes the last flash, so each flash lasts until the next update. When both timers fire in
    // one frame, the blue set later replaces the red.
    if (back) back->setColor(colorBack);
    ctSubAnime.update(dt);
    if (ctSubAnime.isTimeout()) {
        ctSubAnime.reset();
        // At most one point goes per update, so a step shorter than a frame takes a whole frame.
        if (subPoint > 0) {
            --subPoint;
            GameManager::addDamage(1);
            updateLife();
            if (back) back->setColor({between(0.9f, 1.0f), between(0.3f, 0.5f), between(0.3f, 0.5f), 1});
        }
    }
    ctAddAnime.update(dt);
    if (ctAddAnime.isTimeout()) {
        ctAddAnime.reset();
        if (addPoint > 0) {
            --addPoint;
            GameManager::addLife(1);
            updateLife();
            if (back) back->setColor({between(0.3f, 0.5f), between(0.3f, 0.5f), between(0.9f, 1.0f), 1});
        }
    }
}

// Example: 4 points over 2 seconds at a life of 10 give a step of 2 / 4 = 0.5 seconds.
void LifeCounter::subLifeAnime(int sub, float time) {
    // Replaces points still waiting from an earlier call; they are not added up.
    subPoint = sub;
    // At no life the step would be endless; one point per `time` instead.
    ctSubAnime.max = time / static_cast<float>(std::max(1, std::min(sub, GameManager::playerPower)));
    LogUtils::info("ctSubAnime={}", ctSubAnime.max);
}

void LifeCounter::addLife(int add) {
    addPoint = add;
    // At no life the step would be endless and the cure never come: one point a second instead.
    ctAddAnime.max = 1.0f / static_cast<float>(std::max(1, std::min(add, GameManager::playerPower)));
}

}  // namespace corvane
