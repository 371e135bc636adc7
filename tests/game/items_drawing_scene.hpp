// The main scene of tests/game/fixtures/main on the headless renderer and fixed clock, with a day-1
// story small enough to read in one go: the opening list sets up the day-1 world and hands over
// the apple; the draw button's list opens the drawing; reactions by colour and spot end in the
// events that go on with the next turn. Pointer gestures move a finger in screen pixels.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "backends/headless/NullRenderer.hpp"
#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/World.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/main/DrawCmdPanel2.hpp"
#include "game/main/MainController.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "tests/game/game_data_fixture.hpp"

namespace corvane {

inline constexpr const char* kCutHeader = "type,val01,val02,val03,skipStop,auto,memo,continue\n";

// The inventory row, the heart and the apple's picture (authored gray), as the shipped ones are built.
inline constexpr const char* kRowTemplate = R"({
  "name": "ItemRow",
  "components": [
    { "type": "RectTransform", "sizeDelta": [100, 100] }, { "type": "Image" }, { "type": "Button" },
    { "type": "ItemDisp", "img": "ItemRow/ImageDessan", "btn": "ItemRow" }, { "type": "ItemDragDrop" }
  ],
  "children": [ { "name": "ImageDessan", "components": [ { "type": "RectTransform", "sizeDelta": [80, 80] },
                                                         { "type": "Image", "raycastTarget": false } ] } ]
})";
inline constexpr const char* kHeartTemplate = R"({
  "name": "Heart", "components": [ { "type": "RectTransform", "sizeDelta": [50, 50] }, { "type": "Image" } ]
})";
inline constexpr const char* kApplePicture = R"({
  "name": "ItemApple",
  "components": [ { "type": "ItemCommon", "sprites": ["ItemApple/Normal", "ItemApple/InHand"], "hits": ["ItemApple/Hit"],
                    "mask": "ItemApple/Mask" } ],
  "children": [
    { "name": "Normal", "components": [ { "type": "SpriteRenderer", "color": "#808080FF" } ] },
    { "name": "InHand", "components": [ { "type": "SpriteRenderer" } ] },
    { "name": "Hit", "components": [ { "type": "BoxCollider", "size": [0.5, 0.5, 0.2] } ] },
    { "name": "Mask", "components": [ { "type": "SpriteMask", "enabled": false } ] }
  ]
})";

class DrawingSceneTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        const std::filesystem::path fixture =
            std::filesystem::path(CORVANE_SOURCE_DIR) / "tests/game/fixtures/main/content";
        std::filesystem::copy(fixture, content.path(), std::filesystem::copy_options::recursive);
        write("Templates/Main/ItemRow.json", kRowTemplate);
        write("Templates/Main/Heart.json", kHeartTemplate);
        write("Templates/Items/ItemApple.json", kApplePicture);
        writeStory();
        world.subsystem<RenderSystem>().attach(&renderer);
        installSceneSource(world);
    }

    // Tables: the apple (red maps to "brown" on the picture, cost 1), the stone (cost 2, never on
    // the wall), the wait item "dummy"; reactions by colour and spot.
    void writeStory() {
        write("Scenario/index.csv",
              "id,day,round,title,scenarioId\nr01_d01,1,1,Table,sc_r01\nr02_d01,1,2,Table,sc_r02\n");
        const char* scenario = "scenarioId,title,cutId,wiki,draw,color,move,progress\ns01,Apple,cut_open,0,1,1,0,1\n";
        write("Scenario/Scenario/sc_r01.csv", scenario);
        write("Scenario/Scenario/sc_r02.csv", scenario);
        write("Scenario/picture.csv",
              "day,round,drawMode,title,detail,bgm\n1,1,1,An Apple,She is hungry.,bgm_a\n1,2,1,Cut,Again.,bgm_b\n");
        write("Scenario/item.csv",
              "id,name,img,orgColor,colorConvert,palette01,speed01,palette02,speed02,pictureTemplate,hitCondition,"
              "noHitList,defaultObjName,lifeCost,order,beforeItem,beforeMsg,detail\n"
              "apple,Apple,apple,0,red:brown,red-yellow-blue-black-red-yellow-blue-black,2,red,1,ItemApple,"
              "HitGirlHand:InHand,,Normal,1,50,,,An apple.\n"
              "stone,Stone,stone,1,,red-blue,2,red,1,ItemApple,,Wall,Normal,2,50,,,A stone.\n"
              "dummy,Nothing,dummy,0,,clear,1,clear,1,,,,,0,0,,,Nothing.\n");
        for (const char* round : {"r01", "r02"}) {
            const std::string cut = std::string("Scenario/Cut/d01/") + round + "/";
            write(cut + "cut/cut_open.csv", std::string(kCutHeader) + "player_text,Ready.,,,,,\n");
            write(cut + "draw/cut_draw01.csv", std::string(kCutHeader) + "event,drawStart,,,,,\n");
            write(cut + "reaction/m01/reaction.csv",
                  "id,memo,state,conditionflagList,triggerItemId,colorId,positionId,resultState,resultflagList,cutId\n"
                  "r1,,,,apple,red,HitGirlHand,full,eat:1,r_red\n"
                  "r2,,,,dummy,,,,,r_dummy\n"
                  "r3,,,,apple,blue,,,,r_blue\n");
            write(cut + "reaction/m01/r_red.csv",
                  std::string(kCutHeader) + "girl_text,Red.,,,,1,\nevent,drawContinue,notClear,,,,\n");
            write(cut + "reaction/m01/r_blue.csv",
                  std::string(kCutHeader) + "girl_text,Blue.,,,,1,\nevent,drawContinueClear,,,,,\n");
            write(cut + "reaction/m01/r_dummy.csv",
                  std::string(kCutHeader) + "girl_text,Too slow.,,,,1,\nevent,drawContinueClear,,,,,\n");
        }
        write("Scenario/Cut/common/cut/cut_no_reaction.csv",
              std::string(kCutHeader) + "player_text,Nothing happened.,,,,1,\nevent,drawContinueClear,,,,,\n");
        write("Scenario/Cut/common/cut/cut_common_dead.csv",
              std::string(kCutHeader) + "player_text,The light went out.,,,,,\n");
        write("Scenario/Cut/common/cut/cut_common_noitem.csv",
              std::string(kCutHeader) + "player_text,Nothing to draw.,,,,,\n");
    }

    // Day 1 of `round` with the apple held and the day-1 world loaded.
    void startMainScene(int round = 1) {
        PrefUtils::saveDay(1);
        PrefUtils::saveRound(round);
        PrefUtils::saveItemHave("apple", true);
        GameManager::loadItemEntity();
        ScenarioDirector::init();
        ASSERT_TRUE(world.loadSceneNow(MainController::SCENE_NAME));
        driver.frames(2);
        mc = world.findObjectOfType<MainController>();
        ASSERT_NE(mc, nullptr);
        panel = mc->drawLifeCmdPanel->getComponent<DrawCmdPanel2>();
        mc->loadGirlWorld("GirlWorld01");
        mc->picture->findChild("PictureSet")->setActive(true);
        driver.frames(1);
    }

    // The draw button's action, then the opening of the drawing (2.5 s of camera and panel).
    void openDrawing() {
        mc->prepareDraw();
        seconds(2.6);
    }

    void seconds(double s) { driver.advance(s); }
    bool logged(const std::string& line) const {
        for (const CutInfoEntity& e : GameManager::logList)
            if (e.val01 == line) return true;
        return false;
    }
    GameObject* inWorld(const std::string& name) const {
        GirlWorld* w = mc->getGirlWorld();
        return w ? w->gameObject().findChild(name) : nullptr;
    }
    // Where the picture-world point `p` shows on the screen: through the frame camera's viewport onto
    // the picture's surface, then through the main camera.
    glm::vec2 screenOfWorldPoint(glm::vec3 p) {
        Camera* frame = mc->frameCamera.get();
        const glm::vec3 v = frame->worldToViewportPoint(p);
        GameObject* surface = mc->picture->findChild("PictureSet")->findChild("Surface");
        const glm::vec3 onSurface = surface->transform().transformPoint({v.x - 0.5f, v.y - 0.5f, 0});
        const glm::vec3 s = Camera::main(world)->worldToScreenPoint(onSurface);
        return {s.x, s.y};
    }

    // Pointer gestures at screen pixels, one frame each.
    PointerInput& input() { return world.subsystem<PointerInput>(); }
    void down(glm::vec2 screen) { input().down(input().screenToWindow(screen)), driver.frames(1); }
    void move(glm::vec2 screen) { input().move(input().screenToWindow(screen)), driver.frames(1); }
    void up(glm::vec2 screen) { input().up(input().screenToWindow(screen)), driver.frames(1); }
    // From `from` to `to` in `steps` moves, then a release there.
    void dragTo(glm::vec2 from, glm::vec2 to, int steps = 6) {
        down(from);
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / steps));
        up(to);
    }
    glm::vec2 rowScreen(int index) {
        GameObject* row = panel->itemListView->contents->children().at(index);
        return mc->canvasMain->canvasToScreen(row->getComponent<RectTransform>()->canvasPosition());
    }

    NullRenderer renderer{{640, 1136}};
    World world;
    FixedStepDriver driver{world};
    MainController* mc = nullptr;
    DrawCmdPanel2* panel = nullptr;
};

}  // namespace corvane
