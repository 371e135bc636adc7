// A world for the item component tests: the game data of GameDataTest (scratch content folder,
// in-memory preferences), a headless screen of 640 × 1136 with the main canvas "CanvasMain",
// pointer gestures in screen pixels, an item table written as content, and a stand-in for the main
// scene that records what reaches it through ItemHost.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "backends/headless/NullRenderer.hpp"
#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/World.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/items/ItemDetailPanel.hpp"
#include "game/items/ItemHost.hpp"
#include "tests/game/game_data_fixture.hpp"

namespace corvane {

// The main scene as the item components see it.
class RecordingItemHost : public Component, public ItemHost {
public:
    struct Drop {
        std::string itemId;
        glm::vec3 screenPosi;
        glm::vec3 posi;
        std::string hitName;
    };
    std::vector<Drop> drops;
    Ref<ItemDetailPanel> panel;
    Ref<SpriteRenderer> frame;

    void drawItem(ItemEntity& e, glm::vec3 screenPosi, glm::vec3 posi, GameObject* hitObject) override {
        drops.push_back({e.id, screenPosi, posi, hitObject ? hitObject->name() : ""});
    }
    ItemDetailPanel* detailPanel() override { return panel.get(); }
    ColorTarget* pictureFrame() override { return frame.get(); }
};

// One line of the item table: 18 fields, the given columns changed.
inline std::string itemLine(const std::string& id, const std::map<int, std::string>& changes = {}) {
    std::vector<std::string> f{id,        "Name of " + id,
                               id,        "0",
                               "",        "red-blue-yellow",
                               "1.5",     "red-blue",
                               "2",       "Item" + id,
                               "",        "",
                               "Default", "1",
                               "10",      "",
                               "",        "About " + id};
    for (const auto& [column, text] : changes) f.at(column) = text;
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
    return line;
}

class ItemsWorldTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        world.subsystem<RenderSystem>().attach(&renderer);
        canvasObject = world.createObject("CanvasMain");
        canvas = canvasObject->addComponent<Canvas>();
    }

    // Writes the item table and reads it into GameManager::listItem.
    void loadItems(const std::vector<std::string>& lines) {
        std::string text =
            "id,name,img,orgColor,colorConvert,palette01,speed01,palette02,speed02,template,hit,"
            "noHit,default,cost,order,beforeItem,beforeMsg,detail\n";
        for (const std::string& line : lines) text += line + "\n";
        write("Scenario/item.csv", text);
        GameManager::loadItemEntity();
    }

    // A UI box under `parent` (the canvas by default) whose lower-left corner is at `min`.
    GameObject* box(const std::string& name, glm::vec2 min, glm::vec2 size, GameObject* parent = nullptr) {
        GameObject* g = world.createObject(name, parent ? parent : canvasObject);
        auto* rt = g->addComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->sizeDelta = size;
        rt->setAnchoredPosition(min);
        return g;
    }

    RecordingItemHost* makeHost() {
        GameObject* main = world.createObject("MainController");
        return main->addComponent<RecordingItemHost>();
    }

    // Pointer gestures at screen pixels (origin lower-left), one frame each.
    PointerInput& input() { return world.subsystem<PointerInput>(); }
    glm::vec2 window(glm::vec2 screen) { return input().screenToWindow(screen); }
    void down(glm::vec2 screen) { input().down(window(screen)), driver.frames(1); }
    void move(glm::vec2 screen) { input().move(window(screen)), driver.frames(1); }
    void up(glm::vec2 screen) { input().up(window(screen)), driver.frames(1); }
    glm::vec2 screenOf(glm::vec2 canvasPoint) { return canvas->canvasToScreen(canvasPoint); }

    NullRenderer renderer{{640, 1136}};
    World world;
    FixedStepDriver driver{world};
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace corvane
