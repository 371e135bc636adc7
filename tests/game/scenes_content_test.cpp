// The shipped front and progression scenes and the manager template: each loads and starts in
// every offered language without an error, and every picture they name is in the content.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/log/Log.hpp"
#include "scenes_fixture.hpp"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Checks the shipped content from two sides. The scenes in this list are entered in a running
// game, once per language, while their log output is captured; the same list then picks the scene
// files whose raw JSON is searched for sprite names, which are looked up in the resources. A scene
// left out of the list is therefore covered by neither check. The last test looks up pictures by
// name without going through the JSON, and the first follows the manager object through two scene
// loads.
const char* const kScenes[] = {"InitScene",        "SplashScene",  "TitleScene",   "DeadScene",     "DayScene",
                               "StoryScene",       "MessageScene", "LogScene",     "MobileScene",   "FileScene",
                               "GallaryScene",     "ChapterScene", "IndexScene",   "IndexSubScene", "FadeScene",
                               "ExplainMenuScene", "SettingScene", "AboutScene",   "ContactScene",  "LangScene",
                               "SoundScene",       "PrivateScene", "LibraryScene", "TopicScene"};

class ShippedSceneContent : public ShippedScenesTest {};

TEST_F(ShippedSceneContent, TheManagerCarriesTheFaderAndTheAudioManagerAcrossLoads) {
    // The capture is opened before startUp, so errors logged while the game starts count too.
    LogCapture log;
    startUp();
    GameObject* manager = world.find("Manager");
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->getComponent<FadeManager>(), nullptr);
    EXPECT_NE(manager->getComponent<AudioManager>(), nullptr);
    enter("TitleScene");
    enter("DeadScene");
    // Comparing the pointer shows that the same object survived both loads; a non-null check would
    // also accept a rebuilt manager.
    EXPECT_EQ(world.find("Manager"), manager);
    EXPECT_EQ(FadeManager::Instance(), manager->getComponent<FadeManager>());
    for (const LogCapture::Line& line : log.lines()) EXPECT_LT(line.level, LogLevel::Error) << line.text;
}

TEST_F(ShippedSceneContent, EverySceneLoadsAndStartsWithoutAnErrorInEveryLanguage) {
    for (LangUtils::LANGUAGE lang : GameDefine::LANG_LIST) {
        SCOPED_TRACE(LangUtils::getLangFileName(lang));
        startUp(lang);
        for (const char* scene : kScenes) {
            // One capture per scene, opened before the load, so an error is reported under the
            // scene that logged it.
            LogCapture log;
            enter(scene);
            EXPECT_EQ(sceneName(), scene);
            // Errors from the first frames count as well as those of the load. The wait below is
            // capped at 600 frames, so a fade that never ends cannot hang the test.
            driver.frames(2);
            // A transition the scene started ends before the next scene is entered.
            for (int frame = 0; frame < 600 && FadeManager::Instance()->isFading; ++frame) driver.frames(1);
            for (const LogCapture::Line& line : log.lines())
                EXPECT_LT(line.level, LogLevel::Error) << scene << ": " << line.text;
        }
        // The flag is static and outlives this pass; left set, it would tell the next startUp that
        // the game is already loaded.
        GameManager::loaded = false;
    }
}

// A file that cannot be opened yields an empty string, which the caller's ASSERT_FALSE reports
// with the path.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(ShippedSceneContent, EveryPictureTheScenesAndTemplatesNameExists) {
    const fs::path content = fs::path(CORVANE_SOURCE_DIR) / "content";
    std::vector<fs::path> files;
    for (const char* scene : kScenes) files.push_back(content / "Scenes" / (std::string(scene) + ".json"));
    for (const char* folder : {"Front", "Setting", "Lang"})
        for (const auto& entry : fs::directory_iterator(content / "Templates" / folder)) files.push_back(entry.path());
    // The raw string needs the "re" delimiter because the pattern itself contains a closing
    // parenthesis followed by a quote. An empty sprite value does not match, since the group wants
    // at least one character.
    const std::regex sprite(R"re("sprite"\s*:\s*"([^"]+)")re");
    int named = 0;
    for (const fs::path& file : files) {
        const std::string text = readFile(file);
        ASSERT_FALSE(text.empty()) << file;
        // The iterator points into text, so text has to be a named variable that outlives the
        // loop.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), sprite); it != std::sregex_iterator(); ++it) {
            ++named;
            EXPECT_TRUE(Resources::instance().exists((*it)[1].str(), ResourceKind::Image))
                << file.filename() << " names " << (*it)[1].str();
        }
    }
    // Without this floor the test would pass when the pattern matched nothing at all.
    EXPECT_GT(named, 10);
}

TEST_F(ShippedSceneContent, EveryDeadEndAndDayCardTheControllersCanAskForExists) {
    startUp();
    for (const DeadEntity& dead : GameManager::listDead)
        EXPECT_TRUE(Resources::instance().exists("Textures/Dead/" + dead.id, ResourceKind::Image)) << dead.id;
    EXPECT_TRUE(Resources::instance().exists("Textures/Dead/dead_dark_bg", ResourceKind::Image));
    for (const char* title : {"title_round01", "title_round02", "title_round03", "title_clear"})
        EXPECT_TRUE(Resources::instance().exists(std::string("Textures/Title/") + title, ResourceKind::Image)) << title;
}

}  // namespace
}  // namespace corvane
