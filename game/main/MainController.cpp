// The main scene controller's fields, its start in order, its per-frame step, the wiring of the
// interface's controls and the overlay scenes' unload notices.
#include "game/main/MainController.hpp"

#include <stdexcept>

#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/KeyInput.hpp"
#include "engine/render/RenderSystem.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/items/ItemDetailPanel.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/main/DrawCmdPanel2.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(MainController);

namespace {

// The main scene cannot be played (no scenario, no cut list).
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void setActive(GameObject* go, bool active) {
    if (go) go->setActive(active);
}

bool isOverlayScene(const std::string& name) {
    return name == "MobileScene" || name == "GallaryScene" || name == "LogScene";
}

}  // namespace

void MainController::reflect(Reflector& r) {
    r.field("camera", camera);
    r.field("cameraMainLight", cameraMainLight);
    r.field("cameraSpotLight", cameraSpotLight);
    r.field("frameCamera", frameCamera);
    r.field("canvasMain", canvasMain);
    r.field("picture", picture);
    r.field("msgBallonTemplate", msgBallonTemplate);
    r.field("msgPanel", msgPanel);
    r.field("PlayButton", PlayButton);
    r.field("touchPanel", touchPanel);
    r.field("phonePanel", phonePanel);
    r.field("phoneImage", phoneImage);
    r.field("statusPanel", statusPanel);
    r.field("headerPanel", headerPanel);
    r.field("menuCmdPanel", menuCmdPanel);
    r.field("drawLifeCmdPanel", drawLifeCmdPanel);
    r.field("RoomObject", RoomObject);
    r.field("EffectObject", EffectObject);
    r.field("roomObjectManager", roomObjectManager);
    r.field("PictureTitle", PictureTitle);
    r.field("storyImage", storyImage);
    r.field("itemDetailPanel", itemDetailPanel);
    r.field("roulettePanel", roulettePanel);
    r.field("girlWorldManager", girlWorldManager);
    r.field("CanvasBlock", CanvasBlock);
    r.field("BlackImage", BlackImage);
    r.field("otherDialog", otherDialog);
    r.field("SettingDialog", SettingDialog);
    r.field("btnOption", btnOption);
    r.field("audioDialog", audioDialog);
    r.field("roopMistImage", roopMistImage);
}

void MainController::awake() {
    sceneFlagManager = gameObject().addComponent<SceneFlagManager>();
    unloadListener_ = world().addUnloadListener([self = Ref<MainController>(this)](const Scene& scene) {
        if (self && isOverlayScene(scene.name())) self->setTouch(true);
    });
}

void MainController::onDestroy() { world().removeUnloadListener(unloadListener_); }

void MainController::start() {
    wireControls();
    try {
        startScene();
    } catch (const std::exception& e) {
        LogUtils::error("the main scene cannot start: {}", e.what());
        goTitleScene();
    }
}

void MainController::startScene() {
    if (MsgPanel* panel = msgPanel.get()) LangUtils::applyFont(panel->text.get(), LangUtils::FONTTYPE::SERIOUS);

    eventer = EventDispatch::make(stage_);
    if (!eventer) LogUtils::error("no event host is installed: event cuts will fail");

    PrefUtils::saveGameClear(false);
    GameManager::startGameFlg = false;

    setActive(canvasMain ? &canvasMain->gameObject() : nullptr, true);
    if (menuCmdPanel) menuCmdPanel->hide();
    setActive(drawLifeCmdPanel.get(), false);
    if (msgPanel) msgPanel->show();
    if (auto* panel = drawLifeCmdPanel ? drawLifeCmdPanel->getComponent<DrawCmdPanel2>() : nullptr)
        panel->mainController = this;

    hidePhone(false);
    if (otherDialog) otherDialog->hide();
    if (SettingDialog) {
        SettingDialog->hide();
        SettingDialog->setBtnDrawStop(false);
    }

    setActive(storyImage ? &storyImage->gameObject() : nullptr, false);
    TobelUtils::hideAllChildren(RoomObject.get());
    setActive(EffectObject.get(), true);
    TobelUtils::hideAllChildren(EffectObject.get());
    setActive(PictureTitle.get(), false);

    if (touchPanel) touchPanel->setMainController(this);
    setActive(statusPanel.get(), true);
    setActive(itemDetailPanel.get(), false);
    setActive(roulettePanel.get(), false);
    setActive(CanvasBlock.get(), true);
    closeSettingDialog();
    setActive(RoomObject.get(), true);
    setActive(cameraSpotLight ? &cameraSpotLight->gameObject() : nullptr, false);
    if (audioDialog) audioDialog->setup();
    if (roopMistImage) roopMistImage->setColor(Color::clear());

    if (frameCamera) frameCamera->transform().setPosition(GameDefine::frameCameraInitPosition);

    seqEvent = Sequence::create(&world());
    seqEvent->kill();
    seqDrawBtn = Sequence::create(&world());
    seqDrawBtn->kill();

    ScenarioDirector::loadCurrentScenario(PrefUtils::loadDay(), PrefUtils::loadRound());
    std::optional<CutList> list = ScenarioDirector::getCutListForSave(PrefUtils::loadEndScenario());
    if (!list)
        throw StartError("no scenario to play for day " + std::to_string(PrefUtils::loadDay()) + ", round " +
                         std::to_string(PrefUtils::loadRound()));
    cutList = std::move(*list);

    createFloorRoomInfo();
    changeRoomGirl();
    setRoomMode(FLOOR_ATRIE, "picture");

    if (AudioManager* audio = AudioManager::Instance()) audio->StopBGM();
    GameManager::initTmpInfo();

    GameDefine::DROP_ITEM_Y_HOSEI = 100;
    const RenderSystem* render = world().findSubsystem<RenderSystem>();
    const int screenHeight = render ? render->screenSize().y : RenderSystem::kReferenceScreenSize.y;
    GameDefine::DROP_ITEM_Y_HOSEI = GameDefine::dropItemYHoseiFor(screenHeight);

    ScenarioDirector::initPicutureInfo();

    const ScenarioEntitiy& scenario = *ScenarioDirector::getCurrentScenario();
    if (menuCmdPanel) menuCmdPanel->controlButton(scenario.wiki, scenario.draw, scenario.color, scenario.move);

    const bool opensWithChange = !cutList.empty() && cutList.front().type == CutInfoEntity::TYPE_EVENT &&
                                 (cutList.front().val01 == "goStoryScene" || cutList.front().val01 == "dayInit");
    setActive(BlackImage.get(), opensWithChange);

    GameManager::initItemEntityList();

    playCut(cutList, "");
}

void MainController::wireControls() {
    const Ref<MainController> self(this);
    auto connect = [&self](Button* button, void (MainController::*op)()) {
        if (button)
            button->onClick.connect([self, op] {
                if (self) (self.get()->*op)();
            });
    };
    connect(PlayButton.get(), &MainController::onMessagePanelClick);
    if (msgPanel) connect(msgPanel->gameObject().getComponent<Button>(), &MainController::onMessagePanelClick);
    if (MenuCmdPanel* menu = menuCmdPanel.get()) {
        connect(menu->btnWiki.get(), &MainController::goWikiSceneCloseShow);
        connect(menu->btnDraw.get(), &MainController::prepareDraw);
        connect(menu->btnGallary.get(), &MainController::showOtherMenu);
        connect(menu->btnLeft.get(), &MainController::moveRoomLeft);
        connect(menu->btnRight.get(), &MainController::moveRoomRight);
    }
    LangUtils::applyFont(btnOption.get(), LangUtils::FONTTYPE::CUTE);
    LangUtils::applyLangForButton(btnOption.get(), LangUtils::KEY::TITLE_BTN_OPTION);
    connect(btnOption.get(), &MainController::showSettingDialog);
    if (OptionPanel* option = SettingDialog.get()) {
        using Entry = OptionPanel::Entry;
        connect(option->entry(Entry::Title), &MainController::goTitleScene);
        connect(option->entry(Entry::Sound), &MainController::goSoundDialog);
        connect(option->entry(Entry::Gallary), &MainController::goGallaryScene);
        connect(option->entry(Entry::Log), &MainController::goLogScene);
        connect(option->entry(Entry::DrawStop), &MainController::goDeadSceneByStopDraw);
        connect(option->entry(Entry::Close), &MainController::closeSettingDialog);
    }
    // A tap that closes the item detail while the story waits goes on with the story too, as the
    // same tap beside a story panel would.
    if (ItemDetailPanel* detail = detailPanel())
        detail->onClosedByTap.connect([self] {
            if (self && self->PlayButton && self->PlayButton->gameObject().activeInHierarchy())
                self->onMessagePanelClick();
        });
}

void MainController::update(float) {
    if (const KeyInput* keys = world().findSubsystem<KeyInput>()) {
        const bool advancing = PlayButton && PlayButton->gameObject().activeInHierarchy();
        if (advancing && (keys->wasPressed(Key::Space) || keys->wasPressed(Key::Enter))) onMessagePanelClick();
        if (keys->wasPressed(Key::Escape)) backOut();
        if (menuCmdPanel && keys->wasPressed(Key::Left)) pressArrow(menuCmdPanel->btnLeft.get());
        if (menuCmdPanel && keys->wasPressed(Key::Right)) pressArrow(menuCmdPanel->btnRight.get());
    }

    GirlWorld* current = girlWorld.get();
    if (!current || GameManager::drawingState != GameManager::DrawingState::Watching) return;
    current->updateMainThread();
    if (!current->isGirlForceTurn()) return;
    endTurnByWorld(*current);
}

void MainController::backOut() {
    ItemDetailPanel* detail = detailPanel();
    if (detail && detail->gameObject().activeSelf()) {
        detail->hide();
        return;
    }
    if (otherDialog && otherDialog->gameObject().activeSelf()) {
        hideOtherMenu();
        return;
    }
    if (!SettingDialog) return;
    if (SettingDialog->gameObject().activeSelf())
        closeSettingDialog();
    else
        showSettingDialog();
}

void MainController::pressArrow(Button* arrow) {
    if (!arrow || !arrow->gameObject().activeInHierarchy() || !arrow->isInteractable()) return;
    const bool covered = (detailPanel() && detailPanel()->gameObject().activeSelf()) ||
                         (otherDialog && otherDialog->gameObject().activeSelf()) ||
                         (SettingDialog && SettingDialog->gameObject().activeSelf());
    if (!covered) world().subsystem<EventSystem>().click(arrow->gameObject());
}

void MainController::setTouch(bool enable) {
    if (HomeTouch* touch = touchPanel.get()) {
        if (enable)
            touch->setTouchEnable();
        else
            touch->setTouchDisable();
    }
}

}  // namespace corvane
