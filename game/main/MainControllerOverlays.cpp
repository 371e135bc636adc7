// Overlays and dialogs inside the main scene: the story mode, the phone, the sketch, option and
// sound panels, the game's pause and the draw button.
#include "engine/tween/Tweens.hpp"
#include "game/core/GameManager.hpp"
#include "game/main/MainController.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane {

namespace {
// Opens and closes the panels laid over the main scene, and stops the world's clock while the
// option dialog is up. The phone slides in on the event sequence, which ends by calling nextCut(),
// whereas hiding it runs on a sequence of its own and does not advance the story. The draw button
// opens no panel here but chooses which cut list to play.
const glm::vec3 PHONE_SHOWN{0, -130, 0};
const glm::vec3 PHONE_HIDDEN{0, -1200, 0};
constexpr double PHONE_SLIDE_TIME = 0.5;
}  // namespace

void MainController::modeScenario() {
    if (msgPanel) msgPanel->show();
    if (menuCmdPanel) menuCmdPanel->hide();
    if (drawLifeCmdPanel) drawLifeCmdPanel->setActive(false);
}

void MainController::showPhone() {
    GameObject* phone = phonePanel.get();
    if (!phone) return;
    // A hide still under way (the one at start takes half a second) must not take the phone away.
    if (seqPhoneHide_) seqPhoneHide_->kill();
    phone->setActive(true);
    // getEventSeq() kills the event sequence in force and starts a new one, so it must come before
    // setEventSeq(), which appends the nextCut() call to that same sequence: the slide takes 0.5
    // seconds, then the next cut follows.
    getEventSeq()->append(tween::localMove(phone->transform(), PHONE_SHOWN, PHONE_SLIDE_TIME));
    setEventSeq();
}

// Both branches deactivate the phone half a second later; anime only decides whether it slides to
// the hidden position or jumps there.
void MainController::hidePhone(bool anime) {
    GameObject* phone = phonePanel.get();
    if (!phone) return;
    if (seqPhoneHide_) seqPhoneHide_->kill();
    seqPhoneHide_ = Sequence::create(&world());
    if (anime)
        seqPhoneHide_->append(tween::localMove(phone->transform(), PHONE_HIDDEN, PHONE_SLIDE_TIME));
    else {
        phone->transform().setLocalPosition(PHONE_HIDDEN);
        // Stands in for the slide's length, so the deactivation stays pending just as long and
        // showPhone() can still cancel it.
        seqPhoneHide_->appendInterval(PHONE_SLIDE_TIME);
    }
    seqPhoneHide_->appendCallback([panel = Ref<GameObject>(phone)] {
        if (panel) panel->setActive(false);
    });
}

// Starts from whatever scale the object has; after hideCommon() left {1, 0, 1}, it unfolds
// vertically.
void MainController::showCommon(GameObject* go, float dt) {
    if (!go) return;
    go->setActive(true);
    Sequence::create(&world())->append(tween::scale(go->transform(), glm::vec3{1, 1, 1}, dt));
}

void MainController::hideCommon(GameObject* go, float dt) {
    if (!go) return;
    Sequence::create(&world())
        ->append(tween::scale(go->transform(), glm::vec3{1, 0, 1}, dt))
        .appendCallback([target = Ref<GameObject>(go)] {
            if (target) target->setActive(false);
        });
}

void MainController::showOtherMenu() {
    if (otherDialog) otherDialog->show();
}

void MainController::hideOtherMenu() {
    if (otherDialog) otherDialog->hide();
}

void MainController::showSettingDialog() {
    pause();
    if (SettingDialog) SettingDialog->show();
}

void MainController::closeSettingDialog() {
    resume();
    if (SettingDialog) SettingDialog->hide();
}

void MainController::pause() { world().setTimeScale(0); }
// The earlier scale is not saved and pauses are not counted, so one resume() returns to 1 after
// any number of pause() calls.
void MainController::resume() { world().setTimeScale(1); }

void MainController::goSoundDialog() {
    if (audioDialog) audioDialog->Show();
}

// One held item, or an itemEntity already in currentDrawInfo, is enough to start drawing.
void MainController::prepareDraw() {
    if (GameManager::isHaveItemAtLeastOne() || currentDrawInfo.itemEntity)
        playCut(ScenarioDirector::loadCutFileForDrawStart(), "");
    else
        playCut(ScenarioDirector::loadCommonCutListFile("cut_common_noitem"), "");
}

}  // namespace corvane
