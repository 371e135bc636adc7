// Start-up: the first-launch language, the language and tables it brings up, the manager object.
#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/front/RuntimeInitializer.hpp"
#include "game_data_fixture.hpp"

namespace corvane {
namespace {

using LangUtils::FONTTYPE;
using LangUtils::KEY;
using LangUtils::LANGUAGE;

// Runs the game's start-up against small language and table files and checks what it leaves in the
// global state. Each launch builds a fresh World, while the preference store and the static
// language and table data outlive it. A test sets the device language, launches, then reads the
// saved language, the texts, the fonts and the dead table. Two launches in one test therefore act
// like two runs of the game on one device.
class RuntimeInitializerTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        write("Templates/Manager.json", R"({ "name": "Manager" })");
        const std::vector<std::pair<std::string, std::string>> languages = {
            {"english", "Scenario_english/"}, {"japanese", "Scenario/"}, {"korea", "Scenario_korea/"}};
        // The language's file name is also its splash text and its dead title, so one string shows
        // which folder was read. Japanese uses the plain Scenario/ folder, without a language
        // suffix.
        for (const auto& [file, folder] : languages) {
            write("Lang/Common/" + file + ".tsv", "SPLASH_MSG\t" + file + "\n");
            write(folder + "dead.csv", "id,no,round,day,title,hint,explain\ndead_common,0,0,0," + file + ",h,e\n");
        }
    }
    // The World dies when this returns, so the manager is looked up before that and the answer is
    // kept in a member. Without clearing `loaded`, a second launch would still count as having its
    // tables.
    void launch() {
        World world;
        RuntimeInitializer::InitializeBeforeSceneLoad(world);
        managerSurvived = world.find("Manager") != nullptr;
        GameManager::loaded = false;  // the next launch is a new process
    }
    bool managerSurvived = false;
};

TEST_F(RuntimeInitializerTest, FirstLaunchOnAChineseDeviceStartsInEnglish) {
    platform.device().language = "zh-Hans";
    launch();
    // Read straight from the store with -1 as the fallback, because loadLang answers ENGLISH for a
    // missing key too and would hide a language that was never saved.
    EXPECT_EQ(store.getInt(PrefUtils::KEY_LANG, -1), 10);
    EXPECT_EQ(LangUtils::getCurrentLang(), LANGUAGE::ENGLISH);
    EXPECT_EQ(LangUtils::Get(KEY::SPLASH_MSG), "english");
    EXPECT_EQ(GameDefine::PATH_SCENARIO, "Scenario_english/");
    ASSERT_EQ(GameManager::listDead.size(), 1u);
    EXPECT_EQ(GameManager::listDead[0].title, "english") << "tables come from the language's folder";
    EXPECT_TRUE(managerSurvived);
}

// The three font types share one font in Korean, so code must not expect them to differ.
TEST_F(RuntimeInitializerTest, FirstLaunchOnAKoreanDeviceUsesTheKoreanFontEverywhere) {
    platform.device().language = "ko";
    launch();
    EXPECT_EQ(LangUtils::getCurrentLang(), LANGUAGE::KOREA);
    for (FONTTYPE type : {FONTTYPE::CUTE, FONTTYPE::SERIOUS, FONTTYPE::PHONE})
        EXPECT_EQ(LangUtils::getFont(type), "Fonts/SCDream4");
    EXPECT_EQ(GameManager::listDead.at(0).title, "korea");
}

// The first launch saves Japanese. The second finds that value and ignores the device, which by
// then reports Korean.
TEST_F(RuntimeInitializerTest, ALaterLaunchKeepsTheSavedLanguage) {
    platform.device().language = "ja";
    launch();
    platform.device().language = "ko";
    launch();
    EXPECT_EQ(LangUtils::getCurrentLang(), LANGUAGE::JAPANESE);
    EXPECT_EQ(GameDefine::PATH_SCENARIO, "Scenario/");
    EXPECT_EQ(LangUtils::Get(KEY::SPLASH_MSG), "japanese");
}

}  // namespace
}  // namespace corvane
