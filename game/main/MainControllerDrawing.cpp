// Drawing into the picture: opening a drawing and its turns, placing a dropped item, the colour
// choice and the reaction, the turn a picture world ends by itself, and the title card.
#include "engine/scene/SceneLoader.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Text.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/items/ItemDetailPanel.hpp"
#include "game/items/ItemPicture.hpp"
#include "game/items/ItemResources.hpp"
#include "game/items/RoulettePanel.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/main/DrawCmdPanel2.hpp"
#include "game/main/MainController.hpp"
#include "game/main/Picture.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/main/StatusPanel.hpp"

namespace corvane {

namespace {

constexpr double OPEN_WAIT = 0.5;
constexpr double CAMERA_OPEN_SECONDS = 2;
constexpr double CAMERA_TURN_SECONDS = 1;
constexpr double CAMERA_PAN_SECONDS = 0.5;
constexpr double COLOR_REVEAL_DELAY = 1;
constexpr double REACTION_DELAY_FIRST = 0.8;
constexpr double REACTION_DELAY_SECOND = 1;
constexpr float OPEN_BGM_FADE = 0.9f;
// A continue count this high means the title card is not shown again.
constexpr int TITLE_CARD_CONTINUE_LIMIT = 1000;
constexpr int DAY_WITHOUT_DRAW_STOP = 6;
constexpr int DRAW_WITHOUT_DRAW_STOP = 2;

template <class C>
C* componentOf(const Ref<GameObject>& object) {
    return object ? object->getComponent<C>() : nullptr;
}

void playSE(std::string_view name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(std::string(name));
}

std::string drawnItemName(const ItemEntity& e, int turn) {
    return std::string(GameDefine::DROP_ITEM_NAME) + "_" + e.id + "_" + std::to_string(turn);
}

int currentTurn() {
    const ScenarioDirector::CurrentPictureInfo* info = ScenarioDirector::GetCurrentPictureInfo();
    return info ? info->turnCnt : 0;
}

}  // namespace

// --- the controller's drawing operations ---

ItemDetailPanel* MainController::detailPanel() { return componentOf<ItemDetailPanel>(itemDetailPanel); }

ColorTarget* MainController::pictureFrame() {
    Picture* p = componentOf<Picture>(picture);
    return p ? p->frame.get() : nullptr;
}

void MainController::drawStart() {
    DrawCmdPanel2* panel = componentOf<DrawCmdPanel2>(drawLifeCmdPanel);
    if (ItemListView* list = panel ? panel->itemListView.get() : nullptr) list->repaint(true);
    setTouch(false);
    GameManager::currentDragItemEntity = nullptr;
    GameManager::initItemEntityList();
    if (Picture* p = componentOf<Picture>(picture)) p->watchDisable();
    GameManager::addDrawCnt();
    ScenarioDirector::startPicutureBattle();
    const ScenarioEntitiy* scenario = ScenarioDirector::getCurrentScenario();
    const bool drawStopHidden =
        PrefUtils::loadDay() == DAY_WITHOUT_DRAW_STOP && scenario && scenario->draw == DRAW_WITHOUT_DRAW_STOP;
    if (SettingDialog) SettingDialog->setBtnDrawStop(!drawStopHidden);
}

void MainController::drawPicture(bool init) {
    GameManager::drawingState = GameManager::DrawingState::Watching;
    if (init) {
        drawStart();
        if (GirlWorld* current = girlWorld.get()) current->drawStart();
    }

    const ScenarioEntitiy* scenario = ScenarioDirector::getCurrentScenario();
    const PictureEntity* row =
        scenario ? ScenarioDirector::getPictureEntity(PrefUtils::loadDay(), PrefUtils::loadRound(), scenario->draw)
                 : nullptr;
    if (!row) LogUtils::error("no picture row for day {}, round {}", PrefUtils::loadDay(), PrefUtils::loadRound());

    auto seq = Sequence::create(&world());
    seq->linkTo(this);
    seq->appendInterval(OPEN_WAIT);
    const Ref<MainController> self(this);
    seq->appendCallback([self, init, row] {
        if (!self || !init) return;
        if (GameManager::initPictureStateTmp && !GameManager::initPictureStateTmp->empty()) {
            ScenarioDirector::setCurrentPictureInfoState(*GameManager::initPictureStateTmp);
            GameManager::initPictureStateTmp = "";
        }
        if (!row) return;
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM(row->bgm, OPEN_BGM_FADE, true);
        if (GameManager::continueCnt < TITLE_CARD_CONTINUE_LIMIT) self->showPictureTitle(row);
    });
    if (camera)
        seq->append(tween::move(camera->transform(), GameDefine::cameraPositionDraw,
                                init ? CAMERA_OPEN_SECONDS : CAMERA_TURN_SECONDS));

    if (msgPanel) msgPanel->hide();
    if (menuCmdPanel) menuCmdPanel->hide();
    if (PlayButton) PlayButton->gameObject().setActive(false);

    seq->appendCallback([self] {
        if (!self) return;
        DrawCmdPanel2* panel = componentOf<DrawCmdPanel2>(self->drawLifeCmdPanel);
        if (panel) panel->show(self->currentDrawInfo.cancel);
        if (ItemEntity* item = self->currentDrawInfo.itemEntity)
            self->showPallete(*item);
        else if (panel)
            panel->changeModeItem();
    });
}

void MainController::drawItem(ItemEntity& e, glm::vec3 screenPosi, glm::vec3 posi, GameObject* hitObject) {
    currentDrawInfo.hitObject = hitObject;
    GameObject* item = instantiate(world(), ItemResources::pictureTemplate(e.pictureTemplate));
    if (item) {
        item->setName(drawnItemName(e, currentTurn()));
        item->transform().setPosition(posi);
        item->transform().setLocalEulerAngles({0, 0, 0});
        ItemPicture* look = item->getComponent<ItemPicture>();
        if (look) look->setOrder(e.order);
        if (GirlWorld* current = girlWorld.get())
            item->setParent(&current->gameObject());
        else
            LogUtils::error("item {} was drawn with no picture world", e.id);
        if (look) look->setPosition(hitObject ? hitObject->name() : "", e);
    }
    currentDrawInfo.itemEntity = &e;
    currentDrawInfo.pictureItemObject = item;
    currentDrawInfo.itemPositionId = hitObject ? hitObject->name() : "";

    if (camera) {
        Transform& cam = camera->transform();
        const glm::vec3 c = cam.position();
        const glm::vec3 w = camera->screenToWorldPoint({screenPosi.x, screenPosi.y, c.z});
        Sequence::create(&world())->append(tween::move(cam, {-w.x, -w.y, c.z}, CAMERA_PAN_SECONDS));
    }
    showPallete(e);
}

void MainController::showPallete(ItemEntity& e) {
    if (DrawCmdPanel2* panel = componentOf<DrawCmdPanel2>(drawLifeCmdPanel)) panel->changeModePallete(e);
    StatusPanel* status = componentOf<StatusPanel>(statusPanel);
    if (LifeListView* hearts = status ? status->lifeListView.get() : nullptr) hearts->showCostLife(e.lifeCost);
    if (RoulettePanel* roulette = componentOf<RoulettePanel>(roulettePanel)) {
        roulette->setColors(e.mainPallete);
        roulette->startRoulette(e.mainSpeed);
    } else {
        LogUtils::error("the main scene has no colour wheel");
    }
    playSE(AudioDefine::SE_OPEN_COLOR);
}

void MainController::drawColorNew(const std::string& colorId, int) {
    GameManager::drawingState = GameManager::DrawingState::Reaction;
    if (GirlWorld* current = girlWorld.get()) current->drawEnd();
    currentDrawInfo.itemColorId = colorId;
    ItemEntity* item = currentDrawInfo.itemEntity;
    if (!item) {
        LogUtils::error("a colour was chosen with no item in the drawing");
        return;
    }

    if (!colorId.empty()) {
        GameManager::addDamage(item->lifeCost);
        StatusPanel* status = componentOf<StatusPanel>(statusPanel);
        if (LifeListView* hearts = status ? status->lifeListView.get() : nullptr) hearts->repaintWithDamage();
        const std::string shown = item->shownColorId(colorId);
        auto reveal = Sequence::create(&world());
        reveal->appendInterval(COLOR_REVEAL_DELAY).appendCallback([target = currentDrawInfo.pictureItemObject, shown] {
            ItemPicture* look = target ? target->getComponent<ItemPicture>() : nullptr;
            if (!look) return;
            look->setColor(shown);
            look->drawFinish();
        });
    }
    playSE(AudioDefine::SE_SELECT_COLOR);

    auto react = Sequence::create(&world());
    react->linkTo(this);
    react->appendInterval(REACTION_DELAY_FIRST)
        .appendInterval(REACTION_DELAY_SECOND)
        .appendCallback([self = Ref<MainController>(this)] {
            if (!self) return;
            self->pauseDraw();
            const CurrentDrawInfo& info = self->currentDrawInfo;
            const std::string itemId = info.itemEntity ? info.itemEntity->id : "";
            std::optional<CutList> reaction =
                ScenarioDirector::getCutListForReaction(itemId, info.itemColorId, info.itemPositionId);
            // A row whose list has no cuts would leave the turn waiting: it takes the no-reaction path.
            if (reaction && !reaction->empty())
                self->playCut(std::move(*reaction), "");
            else
                self->playCut(ScenarioDirector::loadCommonCutListFile("cut_no_reaction"), "");
        });
}

void MainController::drawJudge() {
    if (GameManager::playerPower <= 0) {
        playCut(ScenarioDirector::loadCommonCutListFile("cut_common_dead"), "");
        return;
    }
    if (DrawCmdPanel2* panel = componentOf<DrawCmdPanel2>(drawLifeCmdPanel)) panel->changeModeItem();
    drawPicture(false);
    setTouch(false);
    ScenarioDirector::addCurrentPictureInfoTurnCnt(1);
}

void MainController::pauseDraw() {
    if (DrawCmdPanel2* panel = componentOf<DrawCmdPanel2>(drawLifeCmdPanel)) panel->hide();
    if (msgPanel) msgPanel->show();
}

void MainController::unDrawPicture() {
    GameManager::drawingState = GameManager::DrawingState::Watching;
    GameObject* placed = currentDrawInfo.pictureItemObject.get();
    if (!placed) return;
    world().destroy(placed);
    currentDrawInfo.pictureItemObject.reset();
    auto seq = Sequence::create(&world());
    seq->linkTo(this);
    seq->appendCallback([self = Ref<MainController>(this)] {
        if (!self) return;
        if (DrawCmdPanel2* panel = componentOf<DrawCmdPanel2>(self->drawLifeCmdPanel)) panel->changeModeItem();
        if (RoulettePanel* roulette = componentOf<RoulettePanel>(self->roulettePanel)) roulette->hideAnime();
    });
    if (camera) seq->append(tween::move(camera->transform(), GameDefine::cameraPositionDraw, CAMERA_PAN_SECONDS));
}

void MainController::cancelPallete() {
    ItemEntity* item = currentDrawInfo.itemEntity;
    if (!item) return;
    GameManager::drawingState = GameManager::DrawingState::Watching;
    GameManager::currentDragItemEntity = nullptr;
    // Only what this turn's drop placed is taken back; an item left from the last turn stays drawn.
    if (GameObject* placed = currentDrawInfo.pictureItemObject.get();
        placed && placed->name() == drawnItemName(*item, currentTurn()))
        world().destroy(placed);
    const bool keepCancel = currentDrawInfo.cancel;
    currentDrawInfo.clearInfo();
    currentDrawInfo.cancel = keepCancel;

    if (DrawCmdPanel2* panel = componentOf<DrawCmdPanel2>(drawLifeCmdPanel)) {
        panel->currentItemEntity = nullptr;
        panel->changeModeItem();
    }
    if (RoulettePanel* roulette = componentOf<RoulettePanel>(roulettePanel)) roulette->hideAnime();
    // The price stops pulsing: nothing was paid.
    StatusPanel* status = componentOf<StatusPanel>(statusPanel);
    if (LifeListView* hearts = status ? status->lifeListView.get() : nullptr) hearts->repaint(true);
    if (camera)
        Sequence::create(&world())->append(
            tween::move(camera->transform(), GameDefine::cameraPositionDraw, CAMERA_PAN_SECONDS));
}

void MainController::endTurnByWorld(GirlWorld& turnWorld) {
    if (GameObject* panel = drawLifeCmdPanel.get()) panel->setActive(false);
    unDrawPicture();
    turnWorld.setGirlForceTurn(false);
    currentDrawInfo.itemEntity = GameManager::getItemEntity("dummy");
    drawColorNew("", 0);
}

void MainController::showPictureTitle(const PictureEntity* e) {
    GameObject* card = PictureTitle.get();
    if (!e || !card) return;
    GameObject* titleObject = card->findChild("TitleText");
    GameObject* detailObject = card->findChild("DetailText");
    GameObject* lineObject = card->findChild("LineImage");
    if (!titleObject || !detailObject || !lineObject) {
        LogUtils::error("the title card lacks TitleText, DetailText or LineImage");
        return;
    }
    card->setActive(true);
    if (Text* title = titleObject->getComponent<Text>()) {
        LangUtils::applyFont(title, LangUtils::FONTTYPE::CUTE);
        title->text = e->title;
    }
    if (Text* detail = detailObject->getComponent<Text>()) {
        LangUtils::applyFont(detail, LangUtils::FONTTYPE::SERIOUS);
        detail->text = e->detail;
    }
    Transform& line = lineObject->transform();
    Transform& title = titleObject->transform();
    Transform& detail = detailObject->transform();
    line.setLocalScale({0, 1, 1});
    title.setLocalScale({1, 0, 1});
    detail.setLocalScale({1, 0, 1});
    const double hold = GameManager::continueCnt <= 0 ? 1.5 : 0.5;
    auto seq = Sequence::create(&world());
    seq->linkTo(this);
    seq->append(tween::scale(line, glm::vec3{1, 1, 1}, 1, Ease::Linear))
        .append(tween::scale(title, glm::vec3{1, 1, 1}, 0.5))
        .append(tween::scale(detail, glm::vec3{1, 1, 1}, 0.5))
        .appendInterval(hold)
        .append(tween::scale(title, glm::vec3{1, 0, 1}, 0.25))
        .append(tween::scale(detail, glm::vec3{1, 0, 1}, 0.25))
        .append(tween::scale(line, glm::vec3{0, 1, 1}, 0.25, Ease::Linear))
        .appendCallback([target = Ref<GameObject>(card)] {
            if (target) target->setActive(false);
        });
}

}  // namespace corvane
