// The main scene's controller: the painter's house with its floors, rooms and camera, the cut
// player that plays the story's cut lists, the message panel and balloons, room taps, overlays and
// dialogs, the single event sequence through which scripted events hold the story, and every exit
// from the main scene. Its operations are spread over MainController*.cpp and CutPlayer.cpp by
// concern.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/audio/AudioDialog.hpp"
#include "game/core/CutInfoEntity.hpp"
#include "game/core/PictureEntity.hpp"
#include "game/core/SceneFlagManager.hpp"
#include "game/items/ItemHost.hpp"
#include "game/main/CurrentDrawInfo.hpp"
#include "game/main/EventDispatch.hpp"
#include "game/main/EventStage.hpp"
#include "game/main/FloorPlan.hpp"
#include "game/main/GirlWorld.hpp"
#include "game/main/HomeTouch.hpp"
#include "game/main/MainDialogs.hpp"
#include "game/main/MenuCmdPanel.hpp"
#include "game/main/MsgBallon.hpp"
#include "game/main/MsgPanel.hpp"
#include "game/main/RoomObjectManager.hpp"
#include "game/main/SceneHandOver.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class MainController : public _BaseController, public ItemHost {
    CORVANE_COMPONENT(MainController)
public:
    using CutList = std::vector<CutInfoEntity>;
    using FloorInfo = corvane::FloorInfo;
    using RoomInfo = corvane::RoomInfo;
    using CurrentDrawInfo = corvane::CurrentDrawInfo;
    static constexpr const char* SCENE_NAME = "MainScene";

    // Public is what the script driver, the item side and the tests reach; events go through the
    // stage, and everything else is the controller's own.

    // --- scene content ---
    Ref<Camera> camera;
    Ref<Light> cameraMainLight;
    Ref<Camera> frameCamera;
    Ref<Canvas> canvasMain;
    // The picture on its easel.
    Ref<GameObject> picture;
    // Resource path of the balloon template ("Templates/MsgBallon").
    std::string msgBallonTemplate = "Templates/MsgBallon";
    Ref<MsgPanel> msgPanel;
    Ref<Button> PlayButton;
    Ref<HomeTouch> touchPanel;
    Ref<GameObject> phonePanel;
    Ref<GameObject> phoneImage;
    Ref<GameObject> statusPanel;
    Ref<GameObject> headerPanel;
    Ref<MenuCmdPanel> menuCmdPanel;
    Ref<GameObject> drawLifeCmdPanel;
    Ref<GameObject> RoomObject;
    Ref<GameObject> EffectObject;
    Ref<RoomObjectManager> roomObjectManager;
    Ref<GameObject> PictureTitle;
    Ref<Image> storyImage;
    Ref<GameObject> roulettePanel;
    Ref<GameObject> girlWorldManager;
    Ref<GameObject> BlackImage;
    Ref<SketchPanel> otherDialog;
    Ref<Image> roopMistImage;

    // --- run-time state ---
    int indexCutList = 0;
    std::unique_ptr<EventDispatch> eventer;
    Ref<GirlWorld> girlWorld;
    SequenceRef seqEvent;
    Ref<MsgBallon> currentMsgBallon;
    bool eventPause = false;
    bool moveSceneFlag = false;
    bool roomMovingFlag = false;
    std::vector<FloorInfo> floorList;
    // Points into floorList.
    FloorInfo* currentFloor = nullptr;
    Ref<SceneFlagManager> sceneFlagManager;
    Ref<GameObject> tmpTappedObject;
    bool tmpCutFlag = false;

    void reflect(Reflector& r) override;

    // --- floors, rooms and camera (MainControllerRooms.cpp) ---
    void createFloorRoomInfo();
    void setRoomMode(std::string_view floorId, std::string_view roomName);
    void setCameraCurrentRoomIndex(std::string_view roomName);
    glm::vec3 getCurrentBaseCameraPosition() const;
    void moveRoomLeft();
    void moveRoomRight();
    const RoomInfo* currentRoom() const;

    // --- picture world and event sequence (MainControllerWorld.cpp) ---
    void loadGirlWorld(const std::string& id);
    GirlWorld* getGirlWorld() const { return girlWorld.get(); }
    SequenceRef getEventSeq();
    void setEventSeq();
    bool isEventPlaying() const { return seqEvent && seqEvent->isPlaying(); }
    GameObject* getTmpTappedObject() const { return tmpTappedObject.get(); }
    CurrentDrawInfo& getCurrentDrawInfo() { return currentDrawInfo; }
    const CurrentDrawInfo& getCurrentDrawInfo() const { return currentDrawInfo; }
    // What tools that watch play read: the list being played, the room in view, and whether the
    // draw button is still on its way back after a list.
    const CutList& getCutList() const { return cutList; }
    int getRoomIndex() const { return roomIndex; }
    bool isDrawButtonComing() const { return seqDrawBtn && seqDrawBtn->isPlaying(); }

    // --- drawing into the picture (MainControllerDrawing.cpp) ---
    void drawItem(ItemEntity& e, glm::vec3 screenPosi, glm::vec3 posi, GameObject* hitObject) override;
    void drawColorNew(const std::string& colorId, int num);
    ItemDetailPanel* detailPanel() override;
    ColorTarget* pictureFrame() override;

    // --- overlays and dialogs (MainControllerOverlays.cpp) ---
    void showSettingDialog();
    void closeSettingDialog();
    void pause();
    void prepareDraw();

    // --- scene changes (MainControllerScenes.cpp) ---
    void goTitleScene();
    void goFinishScene();
    void goEndrollScene();
    void goMessageScene();
    void goStoryScene();
    void goDayScene(float fade, SceneHandOver::DayType type);
    void goDeadScene(const std::string& deadId);
    void goDeadSceneByStopDraw();
    void reloadMainScene();
    void reloadMainSceneLong();
    void goLogScene();
    void goGallaryScene();
    void goWikiSceneCloseShow() { goWikiScene(false); }
    void addScene(const std::string& name) { addScene(name, false); }
    void addScene(const std::string& name, bool touch);

    // --- cut player (CutPlayer.cpp) ---
    void playCut(CutList list, const std::string& startMsg);
    // False (logged) when the event could not run.
    bool fireEvent(const std::string& eventId, const std::vector<std::string>& param);

    // --- messages (MainControllerMessages.cpp) ---
    void showPictureMsg(const std::string& msg, const glm::vec3& posi);
    void showPictureMsg(const std::string& msg, const glm::vec3& posi, SequenceRef seq);
    void showPictureMsg(const std::string& msg, const glm::vec3& posi, bool autoDelete);
    void showPictureMsg(const std::string& msg, const glm::vec3& posi, float scale, SequenceRef seq, bool autoDelete);
    void showPictureMsg(const std::string& msg, const glm::vec3& posi, float scale, SequenceRef seq, bool autoDelete,
                        const std::string& type);

protected:
    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

private:
    // --- scene content ---
    Ref<Light> cameraSpotLight;
    Ref<GameObject> itemDetailPanel;
    Ref<GameObject> CanvasBlock;
    Ref<OptionPanel> SettingDialog;
    // The header's button that opens the option panel.
    Ref<Button> btnOption;
    Ref<AudioDialog> audioDialog;

    // --- run-time state ---
    CutList cutList;
    SequenceRef seqDrawBtn;
    CurrentDrawInfo currentDrawInfo;
    int roomIndex = 0;

    // --- floors, rooms and camera (MainControllerRooms.cpp) ---
    void initCameraPosition();
    void moveCameraAnimation(const glm::vec3& posi, float d);
    void moveCameraX(float x);
    void moveCameraDamage();
    void changeRoomGirl();
    void changeRoomPlayer();
    void moveCmdControl(float btnDrawDelay);

    // --- drawing into the picture (MainControllerDrawing.cpp) ---
    void drawStart();
    void drawPicture(bool init);
    void showPallete(ItemEntity& e);
    void drawJudge();
    void pauseDraw();
    void unDrawPicture();
    // The cancel of the colour choice: the item dropped in this turn is taken back and the
    // inventory offered again; nothing is charged and the turn goes on.
    void cancelPallete();
    void showPictureTitle(const PictureEntity* e);
    // `world` raised its force-turn flag while the player watched.
    void endTurnByWorld(GirlWorld& world);

    // --- overlays and dialogs (MainControllerOverlays.cpp) ---
    void modeScenario();
    void showPhone();
    void hidePhone(bool anime);
    void showCommon(GameObject* go, float dt);
    void hideCommon(GameObject* go, float dt);
    void showOtherMenu();
    void hideOtherMenu();
    void resume();
    void goSoundDialog();

    // --- scene changes (MainControllerScenes.cpp) ---
    void goScene(const std::string& name, float fadeTime);
    void goWikiScene(bool btnCloseHide);
    void goWikiSceneCloseHide() { goWikiScene(true); }

    // --- cut player (CutPlayer.cpp) ---
    void nextCut();
    void onMessagePanelClick() { nextCut(); }
    void initCut() { indexCutList = 0; }
    void finishScenario();
    void changeStoryImage(const std::string& img);

    // --- messages (MainControllerMessages.cpp) ---
    void showPlayerMsg(const std::string& msg);
    void showOldMsgNormalFrame(const std::string& msg, const glm::vec3& posi, float scale, SequenceRef seq,
                               bool autoDelete);
    void showOldMsg(const std::string& msg, const glm::vec3& posi, float scale, SequenceRef seq, bool autoDelete);

    // --- room taps (MainControllerTaps.cpp) ---
    void onTappedEvent(RoomEvent& roomEvent);
    // Touch input on the rooms (the touch layer's object).
    void setTouch(bool enable);

    // The start steps in their order; throws StartError when the scene cannot be played.
    void startScene();
    void wireControls();
    // Escape: closes the panel on top (item detail, then sketch panel), else opens or closes the
    // option panel.
    void backOut();
    // Left and Right: the room arrow, as a tap on it would, when it is shown and no panel covers it.
    void pressArrow(Button* arrow);
    void turnAtelier(int direction);
    void moveOnFloor(int direction);
    void sweepMist(int turn);
    // What playing one cut came to: played (an automatic cut chains on), failed as a data error
    // (logged; nothing chains), or replaced the list by a branch.
    enum class CutOutcome { Played, Failed, Replaced };
    CutOutcome playOneCut(const CutInfoEntity& cut);
    // Done with the cut just played: false when the tap stops there (an event still plays, or a
    // text was only completed).
    bool leavePreviousCut();
    void playTextCut(const CutInfoEntity& cut);
    CutOutcome playBalloonCut(const CutInfoEntity& cut);
    CutOutcome playPauseCut(const CutInfoEntity& cut);
    CutOutcome playBranchCut(const CutInfoEntity& cut);
    void endOfList();

    // The controller's own panels, and the stage the handlers see it through.
    friend class DrawCmdPanel2;
    friend class EventStage;
    friend class HomeTouch;
    // What the event handlers see of this scene.
    EventStage stage_{*this};
    int unloadListener_ = 0;
    // The phone's pending hide; a show cancels it.
    SequenceRef seqPhoneHide_;
};

}  // namespace corvane
