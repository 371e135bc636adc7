// The main scene as the event handlers see it; see EventStage.hpp.
#include "game/main/EventStage.hpp"

#include "game/core/LogUtils.hpp"
#include "game/items/ItemDetailPanel.hpp"
#include "game/items/ItemPicture.hpp"
#include "game/items/LifeListView.hpp"
#include "game/main/MainController.hpp"
#include "game/main/Picture.hpp"
#include "game/main/StatusPanel.hpp"

namespace corvane {

namespace {

// Gives event handlers a narrow view of the main scene by passing each request on to the
// controller or to a component found through it. The stage keeps no state but its reference to the
// controller, so each getter reads what the controller holds at that moment, and the stage must
// not be used once the controller is gone. Picture, heart and item picture requests first look up
// a component through the helpers here; when it is missing they log an error and drop the request.
// Most other calls are plain forwards.
template <class C>
C* componentOf(const Ref<GameObject>& object) {
    return object ? object->getComponent<C>() : nullptr;
}

// `what` goes only into the log line, to tell which request was dropped. A missing object and an
// object without a Picture component give the same message, because componentOf returns null for
// both.
Picture* pictureOf(const Ref<GameObject>& picture, const char* what) {
    Picture* p = componentOf<Picture>(picture);
    if (!p) LogUtils::error("the main scene has no picture for {}", what);
    return p;
}

// The hearts are reached in two steps, the StatusPanel component and then its lifeListView. A
// break at either step logs the same error and returns null, so callers only test the result.
LifeListView* heartsOf(const Ref<GameObject>& statusPanel) {
    StatusPanel* status = componentOf<StatusPanel>(statusPanel);
    LifeListView* hearts = status ? status->lifeListView.get() : nullptr;
    if (!hearts) LogUtils::error("the main scene's status panel has no hearts");
    return hearts;
}

// Looks on the object itself, not on its children, so callers must pass the very object that
// carries the ItemPicture. The log names the object that did not.
ItemPicture* itemPictureOf(GameObject& itemObject) {
    ItemPicture* p = itemObject.getComponent<ItemPicture>();
    if (!p) LogUtils::error("{} is no item picture", itemObject.name());
    return p;
}

}  // namespace

// The const on these getters covers only the stage: mc_ is a reference, so the pointers handed out
// still let a handler change the camera, lights and panels.
Camera* EventStage::camera() const { return mc_.camera.get(); }
Light* EventStage::cameraMainLight() const { return mc_.cameraMainLight.get(); }
Light* EventStage::cameraSpotLight() const { return mc_.cameraSpotLight.get(); }
Camera* EventStage::frameCamera() const { return mc_.frameCamera.get(); }
glm::vec3 EventStage::getCurrentBaseCameraPosition() const { return mc_.getCurrentBaseCameraPosition(); }
void EventStage::initCameraPosition() { mc_.initCameraPosition(); }
void EventStage::moveCameraDamage() { mc_.moveCameraDamage(); }

GameObject* EventStage::roomObjects() const { return mc_.RoomObject.get(); }
RoomObjectManager* EventStage::roomObjectManager() const { return mc_.roomObjectManager.get(); }
void EventStage::setRoomMode(std::string_view floorId, std::string_view roomName) {
    mc_.setRoomMode(floorId, roomName);
}
void EventStage::setCameraCurrentRoomIndex(std::string_view roomName) { mc_.setCameraCurrentRoomIndex(roomName); }
void EventStage::changeRoomPlayer() { mc_.changeRoomPlayer(); }
GameObject* EventStage::getTmpTappedObject() const { return mc_.tmpTappedObject.get(); }

MsgPanel* EventStage::msgPanel() const { return mc_.msgPanel.get(); }
void EventStage::modeScenario() { mc_.modeScenario(); }
MenuCmdPanel* EventStage::menuCmdPanel() const { return mc_.menuCmdPanel.get(); }
GameObject* EventStage::headerPanel() const { return mc_.headerPanel.get(); }
// A panel with a StatusPanel component is hidden through that component's own hide(); one without
// it is simply deactivated. With no panel object at all nothing happens, and unlike the heart
// calls this logs nothing.
void EventStage::hideStatusPanel() {
    GameObject* panel = mc_.statusPanel.get();
    if (StatusPanel* status = panel ? panel->getComponent<StatusPanel>() : nullptr)
        status->hide();
    else if (panel)
        panel->setActive(false);
}
GameObject* EventStage::effectObject() const { return mc_.EffectObject.get(); }
GameObject* EventStage::phonePanel() const { return mc_.phonePanel.get(); }
GameObject* EventStage::phoneImage() const { return mc_.phoneImage.get(); }
void EventStage::showPhone() { mc_.showPhone(); }
void EventStage::hidePhone(bool anime) { mc_.hidePhone(anime); }

GameObject* EventStage::picture() const { return mc_.picture.get(); }
void EventStage::appearPicture() {
    if (Picture* p = pictureOf(mc_.picture, "appearPicture")) p->appearPicture();
}
void EventStage::removePicture() {
    if (Picture* p = pictureOf(mc_.picture, "removePicture")) p->removePicture();
}
void EventStage::addCloth() {
    if (Picture* p = pictureOf(mc_.picture, "addCloth")) p->addCloth();
}
void EventStage::removeCloth() {
    if (Picture* p = pictureOf(mc_.picture, "removeCloth")) p->removeCloth();
}
// There are two ways to get null here: without a Picture component an error is logged, while a
// Picture whose pictureSet is unset returns null silently. Callers have to test the result in both
// cases. getCloth works the same way.
GameObject* EventStage::getPictureSet() const {
    Picture* p = pictureOf(mc_.picture, "the picture set");
    return p ? p->pictureSet.get() : nullptr;
}
GameObject* EventStage::getCloth() const {
    Picture* p = pictureOf(mc_.picture, "the cloth");
    return p ? p->cloth.get() : nullptr;
}
void EventStage::loadGirlWorld(const std::string& id) { mc_.loadGirlWorld(id); }
GirlWorld* EventStage::getGirlWorld() const { return mc_.girlWorld.get(); }

// Returns a reference rather than a copy, so what a handler writes here changes the controller's
// own record of the drawing.
CurrentDrawInfo& EventStage::getCurrentDrawInfo() { return mc_.currentDrawInfo; }
void EventStage::drawPicture(bool init) { mc_.drawPicture(init); }
void EventStage::drawJudge() { mc_.drawJudge(); }
void EventStage::clearItemColor(GameObject& itemObject) {
    if (ItemPicture* p = itemPictureOf(itemObject)) p->clearColor();
}
void EventStage::setItemOrder(GameObject& itemObject, int order) {
    if (ItemPicture* p = itemPictureOf(itemObject)) p->setOrder(order);
}

// Goes through heartsOf on each call, so a status panel replaced or lost in the meantime is
// noticed. The damage and cure variants differ only in which repaint of the list they start.
void EventStage::repaintLife() {
    if (LifeListView* hearts = heartsOf(mc_.statusPanel)) hearts->repaint(false);
}
void EventStage::repaintLifeWithDamage() {
    if (LifeListView* hearts = heartsOf(mc_.statusPanel)) hearts->repaintWithDamage();
}
void EventStage::repaintLifeWithCure() {
    if (LifeListView* hearts = heartsOf(mc_.statusPanel)) hearts->repaintWithCure();
}
void EventStage::showLifeList() {
    if (LifeListView* hearts = heartsOf(mc_.statusPanel)) hearts->showLife();
}
// Without a detail panel the request is dropped here without a log line; hideItemDetail does the
// same.
void EventStage::showItemDetail(const ItemEntity& item) {
    if (ItemDetailPanel* panel = mc_.detailPanel()) panel->show(item);
}
void EventStage::hideItemDetail() {
    if (ItemDetailPanel* panel = mc_.detailPanel()) panel->hide();
}

World& EventStage::world() const { return mc_.world(); }
SequenceRef EventStage::getEventSeq() { return mc_.getEventSeq(); }
void EventStage::setEventSeq() { mc_.setEventSeq(); }
// The handle is made from the controller itself. A handler's delayed step should capture this and
// test it before touching the stage, because a plain reference could not tell that the scene has
// ended.
Ref<Component> EventStage::lifetime() const { return Ref<Component>(&mc_); }

void EventStage::goFinishScene() { mc_.goFinishScene(); }
void EventStage::goEndrollScene() { mc_.goEndrollScene(); }
void EventStage::goMessageScene() { mc_.goMessageScene(); }
void EventStage::goStoryScene() { mc_.goStoryScene(); }
void EventStage::goDayScene(float fade, SceneHandOver::DayType type) { mc_.goDayScene(fade, type); }
void EventStage::goDeadScene(const std::string& deadId) { mc_.goDeadScene(deadId); }
void EventStage::goWikiSceneCloseHide() { mc_.goWikiSceneCloseHide(); }
void EventStage::reloadMainScene() { mc_.reloadMainScene(); }
void EventStage::reloadMainSceneLong() { mc_.reloadMainSceneLong(); }

}  // namespace corvane
