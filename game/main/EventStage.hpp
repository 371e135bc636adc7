// The main scene as the event handlers see it: the camera and the frame camera, the rooms and
// doors, the message panel, the picture and its world, the drawing in progress, life and items,
// the panels an event shows or hides, the event sequence and the scene exits. Handlers reach the
// scene only through this; the controller behind it keeps everything else to itself.
#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/tween/Sequence.hpp"
#include "game/main/CurrentDrawInfo.hpp"
#include "game/main/GirlWorld.hpp"
#include "game/main/MagicDoor.hpp"
#include "game/main/MenuCmdPanel.hpp"
#include "game/main/MsgPanel.hpp"
#include "game/main/RoomObjectManager.hpp"
#include "game/main/SceneHandOver.hpp"

namespace corvane {

class ItemEntity;
class MainController;
class World;

class EventStage {
public:
    explicit EventStage(MainController& controller) : mc_(controller) {}
    EventStage(const EventStage&) = delete;
    EventStage& operator=(const EventStage&) = delete;

    // Each of these is none when the scene lacks it.

    // --- camera and frame camera ---
    Camera* camera() const;
    Light* cameraMainLight() const;
    Light* cameraSpotLight() const;
    Camera* frameCamera() const;
    // Where the camera stands in the current room.
    glm::vec3 getCurrentBaseCameraPosition() const;
    void initCameraPosition();
    // A short shake of the camera where it stands.
    void moveCameraDamage();

    // --- rooms and doors ---
    GameObject* roomObjects() const;
    RoomObjectManager* roomObjectManager() const;
    void setRoomMode(std::string_view floorId, std::string_view roomName);
    void setCameraCurrentRoomIndex(std::string_view roomName);
    void changeRoomPlayer();
    // The room object whose tap started the cut list now playing.
    GameObject* getTmpTappedObject() const;

    // --- message panel and the panels around the rooms ---
    MsgPanel* msgPanel() const;
    // Back to telling the story: command panel and draw button away, message panel in.
    void modeScenario();
    MenuCmdPanel* menuCmdPanel() const;
    GameObject* headerPanel() const;
    // The status panel goes away while a set-up tells the story.
    void hideStatusPanel();
    // The full-screen effect layer of the main scene ("EffectObject").
    GameObject* effectObject() const;
    GameObject* phonePanel() const;
    GameObject* phoneImage() const;
    void showPhone();
    void hidePhone(bool anime);

    // --- the picture and its world ---
    GameObject* picture() const;
    void appearPicture();
    void removePicture();
    void addCloth();
    void removeCloth();
    GameObject* getPictureSet() const;
    GameObject* getCloth() const;
    void loadGirlWorld(const std::string& id);
    GirlWorld* getGirlWorld() const;

    // --- the drawing in progress ---
    CurrentDrawInfo& getCurrentDrawInfo();
    // Opens a drawing (`init`) or starts its next turn.
    void drawPicture(bool init);
    // The next turn, or "cut_common_dead" with no life left.
    void drawJudge();
    // The item picture on a drawn item's object.
    void clearItemColor(GameObject& itemObject);
    void setItemOrder(GameObject& itemObject, int order);

    // --- life and items ---
    void repaintLife();
    void repaintLifeWithDamage();
    void repaintLifeWithCure();
    void showLifeList();
    void showItemDetail(const ItemEntity& item);
    void hideItemDetail();

    // --- the event sequence ---
    World& world() const;
    // A fresh event sequence (any earlier one is killed); the cut player ignores taps while it plays.
    SequenceRef getEventSeq();
    // The event sequence's last step: the cut player goes on.
    void setEventSeq();
    // Reads as none once the main scene is gone; steps still due then do nothing.
    Ref<Component> lifetime() const;

    // --- scene exits ---
    void goFinishScene();
    void goEndrollScene();
    void goMessageScene();
    void goStoryScene();
    void goDayScene(float fade, SceneHandOver::DayType type);
    void goDeadScene(const std::string& deadId);
    void goWikiSceneCloseHide();
    void reloadMainScene();
    void reloadMainSceneLong();

private:
    MainController& mc_;
};

}  // namespace corvane
