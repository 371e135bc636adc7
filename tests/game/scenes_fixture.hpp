// The shipped content as the game starts it: the content root, an in-memory preference store,
// the test platform, a world on the fixed clock with the headless audio device, the scene source
// and the start-up routine (so the manager with the fader and the audio manager exists and the
// tables and texts of the chosen language are loaded). Scenes are then loaded by name, as the
// fader does, and driven frame by frame.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "backends/headless/NullAudioDevice.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/front/RuntimeInitializer.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/main/SceneHandOver.hpp"
#include "game/util/FadeManager.hpp"
#include "game_data_fixture.hpp"

namespace corvane {

class ShippedScenesTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        ASSERT_TRUE(Resources::instance().setContentRoot(std::filesystem::path(CORVANE_SOURCE_DIR) / "content"));
        world.subsystem<AudioSystem>().attach(&device);
        installSceneSource(world);
    }

    // Start-up in `lang`, as the game's first moment.
    void startUp(LangUtils::LANGUAGE lang = LangUtils::LANGUAGE::ENGLISH) {
        PrefUtils::saveLang(lang);
        RuntimeInitializer::InitializeBeforeSceneLoad(world);
    }
    // Loads `scene` now and runs its first frame (the controllers start).
    void enter(std::string_view scene) {
        ASSERT_TRUE(world.loadSceneNow(scene)) << scene;
        driver.frames(1);
    }
    std::string sceneName() const { return world.activeScene() ? world.activeScene()->name() : std::string(); }

    // The object at `path` from an active root, active or not itself.
    GameObject* object(std::string_view path) const {
        const std::size_t slash = path.find('/');
        GameObject* root = world.find(path.substr(0, slash));
        if (!root || slash == std::string_view::npos) return root;
        return root->find(path.substr(slash + 1));
    }
    template <class T>
    T* at(std::string_view path) const {
        GameObject* found = object(path);
        return found ? found->getComponent<T>() : nullptr;
    }
    bool shown(std::string_view path) const {
        GameObject* found = object(path);
        return found && found->activeInHierarchy();
    }
    std::string label(std::string_view buttonPath) const {
        GameObject* found = object(buttonPath);
        Text* text = found ? found->getComponentInChildren<Text>(true) : nullptr;
        return text ? text->text : "<no label>";
    }
    float alpha(std::string_view path) const {
        CanvasGroup* group = at<CanvasGroup>(path);
        return group ? group->alpha : -1;
    }
    // Clicks the button at `path` if it would take the click.
    void click(std::string_view path) {
        Button* button = at<Button>(path);
        ASSERT_NE(button, nullptr) << path;
        if (button->gameObject().activeInHierarchy() && button->interactable) button->onClick.emit();
    }
    AudioManager& audio() const { return *AudioManager::Instance(); }

    NullAudioDevice device;  // outlives the world and every channel in it
    World world;
    FixedStepDriver driver{world};
};

// A shipped scene over tables of the test's own: the scene, its templates and the manager are
// copied into the scratch content folder, where the test writes the language file and tables.
class ScratchScenesTest : public ShippedScenesTest {
protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        Resources::instance().setContentRoot(content.path());
    }

    // The tables the test does not write are missing here; what start-up logs about them is no news.
    LogCapture quiet;
    void copyShipped(const std::string& relative) {
        const std::filesystem::path from = std::filesystem::path(CORVANE_SOURCE_DIR) / "content" / relative;
        std::filesystem::create_directories((content / relative).parent_path());
        std::filesystem::copy(from, content / relative, std::filesystem::copy_options::recursive);
    }
    void useShippedScene(const std::string& scene) {
        copyShipped("Scenes/" + scene + ".json");
        copyShipped("Templates/Manager.json");
        copyShipped("Templates/Front");
        copyShipped("Templates/Sound");  // the sound dialog of the scenes that carry one
    }
};

}  // namespace corvane
