// Every exit from the main scene, through the scene fader, and the scenes opened on top of it.
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/main/MainController.hpp"
#include "game/util/FadeManager.hpp"

namespace corvane {

// Leaves the main scene through the fader, or opens another scene on top of it. The exits store
// what they hand over in static state first and then call goScene(), which changes the touch
// state, hides the command panel, raises moveSceneFlag and passes the name to FadeManager. The
// time scale returns to 1 before the load, so a pause from the option dialog does not carry over.
// addScene() loads additively instead, so the main scene stays loaded.
void MainController::goScene(const std::string& name, float fadeTime) {
    setTouch(false);
    if (menuCmdPanel) menuCmdPanel->hide();
    moveSceneFlag = true;
    world().setTimeScale(1);
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene(name, fadeTime);
}

void MainController::goTitleScene() {
    world().setTimeScale(1);
    GameManager::initPlayerStatus();
    GameManager::daySkipTitleFlg = false;
    goScene("TitleScene", 1);
}

void MainController::goFinishScene() { goScene("FinishScene", 3); }
void MainController::goEndrollScene() { goScene("EndingScene", 0.5f); }
void MainController::goMessageScene() { goScene("MessageScene", 0.5f); }
void MainController::goStoryScene() { goScene("StoryScene", 0); }

void MainController::goDayScene(float fade, SceneHandOver::DayType type) {
    // Stored before the load starts, so the value is in place by the time DayScene runs.
    SceneHandOver::dayType = type;
    goScene("DayScene", fade);
}

void MainController::goDeadScene(const std::string& deadId) {
    GameManager::addDeadCnt();
    GameManager::deadId = deadId;
    goScene("DeadScene", 0.5f);
}

// Goes through goDeadScene(), so stopping a drawing adds to the death count too.
void MainController::goDeadSceneByStopDraw() {
    world().setTimeScale(1);
    goDeadScene("");
}

void MainController::reloadMainScene() {
    GameManager::initPlayerStatus();
    goScene(SCENE_NAME, 1);
}

// Resets the player like reloadMainScene(), but loads FadeScene and leaves the main scene's name
// in fadeGoSceneName.
void MainController::reloadMainSceneLong() {
    GameManager::initPlayerStatus();
    SceneHandOver::fadeGoSceneName = SCENE_NAME;
    goScene("FadeScene", 1);
}

// The option panel that opened them closes first, so that the game runs on under them.
void MainController::goLogScene() {
    closeSettingDialog();
    addScene("LogScene");
}
void MainController::goGallaryScene() {
    closeSettingDialog();
    addScene("GallaryScene");
}

void MainController::goWikiScene(bool btnCloseHide) {
    // An additive load does not replace an earlier one, so a repeated tap has to be dropped here
    // or MobileScene would be loaded twice.
    if (isDoubleTapped(1)) return;
    if (menuCmdPanel) menuCmdPanel->setWikiHilighted(false);
    SceneHandOver::mobileCloseButtonHide = btnCloseHide;
    addScene("MobileScene");
}

void MainController::addScene(const std::string& name, bool touch) {
    setTouch(touch);
    world().loadScene(name, LoadSceneMode::Additive);
}

}  // namespace corvane
