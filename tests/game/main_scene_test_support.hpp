// The main scene on the headless engine for the main-scene and event tests: the small scene and
// balloon template of fixtures/main with the tables of fixtures/cutplayer as the content, the
// persistent manager with its audio manager and scene fader, empty stand-ins for every scene the
// main scene leaves to, story taps through the advance button and screen taps by pointer.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "audio_fixture.hpp"
#include "backends/headless/NullRenderer.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/main/MainController.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/util/FadeManager.hpp"

namespace corvane {

// One cut; `automatic` fills the auto column.
inline CutInfoEntity makeCut(std::string type, std::string val01, std::string val02 = "", std::string val03 = "",
                             bool automatic = false) {
    CutInfoEntity cut(std::move(type), std::move(val01));
    cut.val02 = std::move(val02);
    cut.val03 = std::move(val03);
    if (automatic) cut.auto_ = "1";
    return cut;
}

inline CutInfoEntity autoCut(std::string type, std::string val01, std::string val02 = "", std::string val03 = "") {
    return makeCut(std::move(type), std::move(val01), std::move(val02), std::move(val03), true);
}

class MainSceneTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        world.subsystem<RenderSystem>().attach(&renderer);
        const std::filesystem::path fixtures = std::filesystem::path(CORVANE_SOURCE_DIR) / "tests/game/fixtures";
        for (const char* tree : {"main/content", "cutplayer/content"})
            std::filesystem::copy(
                fixtures / tree, content.path(),
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        installSceneSource(world);
        for (const char* exit : {"TitleScene", "DeadScene", "DayScene", "StoryScene", "MessageScene", "FinishScene",
                                 "EndingScene", "FadeScene", "MobileScene", "LogScene", "GallaryScene"})
            world.registerScene(exit, [](World&, Scene&) { return true; });

        writeClip("BGM", "Theme", 5);
        writeClip("SE", "Knock", 1);
        GameObject* manager = world.createObject("Manager");
        world.keepAcrossLoads(manager);
        audio = manager->addComponent<AudioManager>();
        fader = manager->addComponent<FadeManager>();

        GameManager::loadCommonEventEntity();
        ScenarioDirector::init();
        PrefUtils::saveDay(1);
        PrefUtils::saveRound(1);
    }

    // Loads the main scene and runs the start of its controller and room objects.
    MainController& startMain() {
        EXPECT_TRUE(world.loadSceneNow(MainController::SCENE_NAME));
        driver.frames(2);
        mc = world.findObjectOfType<MainController>();
        EXPECT_NE(mc, nullptr);
        return *mc;
    }

    // Loads the main scene and reads past the fixture's opening line (a tap to reveal it whole, one
    // to clear it), so that its start list has ended and the rooms take taps.
    MainController& startPastOpening() {
        startMain();
        tapStory();
        tapStory();
        return *mc;
    }

    // The player's advancing tap.
    void tapStory() {
        mc->PlayButton->onClick.emit();
        driver.frames(1);
    }

    // A pointer down and up at screen pixels (origin lower left), one frame each.
    void tapScreen(glm::vec2 screen) {
        PointerInput& input = world.subsystem<PointerInput>();
        input.down(input.screenToWindow(screen));
        driver.frames(1);
        input.up(input.screenToWindow(screen));
        driver.frames(1);
    }
    void tapObject(const GameObject& object) {
        const glm::vec3 screen = mc->camera->worldToScreenPoint(object.transform().position());
        tapScreen({screen.x, screen.y});
    }

    // An object by its path in the scene, active or not below an active root.
    GameObject& object(std::string_view path) {
        const std::size_t slash = path.find('/');
        GameObject* found = world.find(path.substr(0, slash));
        if (found && slash != std::string_view::npos) found = found->find(path.substr(slash + 1));
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    std::string panelText() const { return mc->msgPanel->text->text; }
    bool panelShown() const { return mc->msgPanel->gameObject().activeSelf(); }

    NullRenderer renderer{{640, 1136}};
    AudioManager* audio = nullptr;
    FadeManager* fader = nullptr;
    MainController* mc = nullptr;
};

}  // namespace corvane
