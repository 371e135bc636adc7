// The ending roll as shipped, on the fixed clock: the two picture layers taking the pictures in
// turn, the credit blocks and their English names, the translators' block only outside Japanese,
// and the return to the main scene at 195 s with the end scenario saved.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/EntitiyFactory.hpp"
#include "game/core/TableReader.hpp"
#include "game/scenes/EndingCell.hpp"
#include "game/scenes/EndingController.hpp"
#include "scenes_fixture.hpp"

namespace corvane {
namespace {

// Plays the ending on simulated time and inspects the picture layers and the credit roll at chosen
// seconds. until() takes times counted from the start of the scene, so a test reads like a
// timetable; the times must go forward, and now has to be reset when the scene is opened again.
// Many checks come in pairs, 0.1 s before and after a cue. The last test needs no scene and passes
// a small credit table through the reader, the grouping and the name list.
class EndingScene : public ShippedScenesTest {
protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        world.registerScene("MainScene", [](World& w, Scene& s) {
            w.createObjectIn(s, "Main stand-in");
            return true;
        });
    }
    void open(LangUtils::LANGUAGE lang) {
        startUp(lang);
        // The ending saves this id as the end scenario when it finishes, so it has to be set
        // before the scene is entered.
        ScenarioDirector::currentScenario.emplace().scenarioId = "d08r03_s03";
        enter("EndingScene");
    }
    Image& layer(bool front) { return *at<Image>(front ? "Canvas/CenterImageFront" : "Canvas/CenterImageBack"); }
    // The headings of the credit blocks made so far, in order.
    std::vector<std::string> blocks() {
        std::vector<std::string> titles;
        // Children without an EndingCell are passed over.
        for (GameObject* child : object("Canvas/RollArea/ListPoint")->children())
            if (auto* cell = child->getComponent<EndingCell>()) titles.push_back(cell->textTitle->text);
        return titles;
    }
    double now = 0;
    // Advances by the difference only: until(3.1) after until(2.9) moves the clock by 0.2 s.
    void until(double t) {
        driver.advance(t - now);
        now = t;
    }
};

TEST_F(EndingScene, ThePicturesCrossFadeBetweenTheLayersInTurn) {
    open(LangUtils::LANGUAGE::ENGLISH);
    EXPECT_FLOAT_EQ(layer(true).color().a, 0);
    EXPECT_FLOAT_EQ(layer(false).color().a, 0);
    until(11.1);
    EXPECT_EQ(layer(true).sprite, "Textures/Ending/end00") << "the first on the front layer";
    EXPECT_NEAR(layer(true).color().a, 1, 1e-4);
    // In the middle of a cross-fade, so both layers hold a picture and both are partly visible.
    until(22.5);
    EXPECT_EQ(layer(false).sprite, "Textures/Ending/end01") << "the second on the back layer";
    EXPECT_EQ(layer(true).sprite, "Textures/Ending/end00");
    EXPECT_GT(layer(false).color().a, 0.3f);
    EXPECT_LT(layer(true).color().a, 0.7f) << "fading out as the other comes in";
    until(30.1);
    // The third picture returns to the front layer; the numbers in the names do not follow the
    // playing order one by one, as end03 comes after end01.
    EXPECT_EQ(layer(true).sprite, "Textures/Ending/end03");
    EXPECT_NEAR(layer(false).color().a, 0, 1e-4);
}

TEST_F(EndingScene, CreditBlocksRiseWithTheirEnglishNames) {
    open(LangUtils::LANGUAGE::JAPANESE);
    until(2.9);
    EXPECT_TRUE(blocks().empty());
    until(3.1);
    ASSERT_EQ(blocks(), std::vector<std::string>{"Program"}) << "the English heading in every language";
    GameObject* first = object("Canvas/RollArea/ListPoint")->children()[0];
    EXPECT_EQ(first->getComponent<EndingCell>()->textName->text, "The Corvane developers\n");
    const float y0 = first->transform().localPosition().y;
    until(13.1);
    // 30000 units in 700 s is about 42.86 a second, so the ten seconds since y0 give about 428.6,
    // with a tolerance of one unit.
    EXPECT_NEAR(first->transform().localPosition().y - y0, 30000.0f / 700 * 10, 1) << "a constant rise";
}

TEST_F(EndingScene, TheTranslatorsBlockShowsOnlyOutsideJapanese) {
    for (const LangUtils::LANGUAGE lang : {LangUtils::LANGUAGE::ENGLISH, LangUtils::LANGUAGE::JAPANESE}) {
        const bool japanese = lang == LangUtils::LANGUAGE::JAPANESE;
        SCOPED_TRACE(japanese ? "Japanese" : "English");
        // The second language opens the scene afresh; with the old value the first until() would
        // ask for a step back in time.
        now = 0;
        open(lang);
        // The translators' cue is at 172 s. In Japanese nothing is added then, so "Tools" stays
        // last until the closing block at 180 s.
        until(171.9);
        EXPECT_EQ(blocks().back(), "Tools");
        until(172.1);
        EXPECT_EQ(blocks().back(), japanese ? "Tools" : "Translation");
        until(180.1);
        EXPECT_EQ(blocks().back(), "Corvane");
    }
}

TEST_F(EndingScene, At195SecondsTheEndIsSavedAndPlayGoesBackToTheMainScene) {
    // Emptied first, so the id found after 195 s can only come from this run.
    PrefUtils::saveEndScenario("");
    open(LangUtils::LANGUAGE::ENGLISH);
    until(194.9);
    EXPECT_EQ(PrefUtils::loadEndScenario(), "");
    EXPECT_FALSE(audio()._isFadeOut);
    until(195.1);
    EXPECT_EQ(PrefUtils::loadEndScenario(), "d08r03_s03");
    EXPECT_TRUE(audio()._isFadeOut);
    EXPECT_FLOAT_EQ(audio()._bgmFadeSpeedRate, 0.3f);
    // Leaves about four seconds for the fade and the load.
    until(199);
    EXPECT_EQ(sceneName(), "MainScene");
}

TEST(EndingCredits, GroupsKeepTheirRowsInOrderAndNamesFallBackToTheOtherLanguage) {
    // The font rows are split by a bgm row to show that grouping does not depend on neighbours.
    // Between them they cover a name in both languages, in Japanese only and in English only.
    const char* text =
        "group,category,category_en,name,name_en,img,roll,url\n"
        "font,フォント,Fonts,書体A,Face A,,,\n"
        "bgm,,Music,Composer,,,,\n"
        "font,,,書体B,,,,\n"
        "font,,,,Face C,,,\n";
    const Table<CreditEntity> table = readTable<CreditEntity>("credit", text);
    ASSERT_TRUE(table.ok());
    const CreditSummayHash groups = EntitiyFactory::createCreditSummayHash(table.records);
    ASSERT_EQ(groups.size(), 2u);
    const CreditEntity::CreditSummay& fonts = groups.at("font");
    EXPECT_EQ(fonts.category_en, "Fonts") << "the first row's heading";
    // The English name wins where there is one, so the first row gives Face A, while the second
    // falls back to its Japanese name. Each name ends with a line break.
    EXPECT_EQ(EndingController::createRoll(fonts.nameList), "Face A\n書体B\nFace C\n");
    EXPECT_EQ(groups.at("bgm").category, "Music") << "an empty heading takes the English one";
}

}  // namespace
}  // namespace corvane
