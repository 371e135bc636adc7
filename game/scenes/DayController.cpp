/*
 * Shows the picture of the saved round and day, then fades to the next scene. start() sets the
 * picture, schedules the move and refills life; when the interval ends, the callback asks
 * destination() for the scene. The type lives in SceneHandOver, so whoever opens the card has to
 * set it beforehand.
 */
#include "game/scenes/DayController.hpp"

#include <cstdio>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/util/FadeManager.hpp"

namespace corvane {
namespace {

constexpr double kShowFor = 3.0;
constexpr float kFade = 1.0f;

}  // namespace

CORVANE_REGISTER_COMPONENT(DayController);

void DayController::reflect(Reflector& r) { r.field("imageDay", imageDay); }

std::string DayController::dayImage(int round, int day) {
    char name[32];
    // At least two digits each, so round 1, day 12 gives "r01_d12"; even the longest int values
    // fit in the buffer.
    std::snprintf(name, sizeof name, "r%02d_d%02d", round, day);
    return std::string(DAY_IMAGE_PATH) + name;
}

void DayController::setDayImage(int round, int day) {
    if (Image* image = imageDay.get()) image->sprite = dayImage(round, day);
}

std::string DayController::destination(TYPE t) {
    switch (t) {
        case TYPE::Main: return "MainScene";
        case TYPE::Title:
            // A chapter started from the chapter screen plays on instead of returning to the title.
            if (GameManager::daySkipTitleFlg) {
                // Used up on reading, so a later Title card goes to the title again unless the
                // flag is set anew.
                GameManager::daySkipTitleFlg = false;
                return "MainScene";
            }
            return "TitleScene";
    }
    return {};
}

void DayController::start() {
    setDayImage(PrefUtils::loadRound(), PrefUtils::loadDay());
    sequence_ = Sequence::create(&world());
    sequence_->linkTo(this);
    // The type is read after the three seconds, not when the card opens.
    sequence_->appendInterval(kShowFor).appendCallback([] {
        const std::string scene = destination(type());
        if (scene.empty()) return;
        if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene(scene, kFade);
    });
    GameManager::setLife(GameDefine::LIFE_MAX);
    if (auto* own = gameObject().getComponent<AudioSource>()) own->setEnabled(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(std::string(SE_DAY_CARD));
}

}  // namespace corvane
