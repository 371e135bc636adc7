// The music room: its list from the language's sound table, choosing a track, and leaving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "audio_fixture.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "game/audio/SoundController.hpp"
#include "game/util/FadeManager.hpp"

namespace corvane {
namespace {

// Runs the music room as a loaded scene over a small sound table with one short line in it. SetUp
// writes the content, puts the audio manager and the fader on an object kept across loads,
// registers the room and the settings scene, and loads the room. Tests then act through the row
// buttons, repaint or goBack and read the rows, the music channel and the loaded scenes. The
// scene's build function sets room, so that pointer must not be used once SoundScene is gone.
class MusicRoomTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // The row template is the shipped file copied into the scratch folder, so the tests also
        // notice when a change to it breaks the rows.
        std::ifstream shipped(std::filesystem::path(CORVANE_SOURCE_DIR) / "content/Templates/Sound/SoundCell.json");
        std::stringstream cell;
        cell << shipped.rdbuf();
        write("Templates/Sound/SoundCell.json", cell.str());
        writeClip("BGM", "A", 10);
        writeClip("BGM", "B", 10);
        // The reader splits at each comma, so a comma inside a field is written as an escape and
        // restored afterwards: the first title becomes "One, two". The second record has two of
        // the five fields.
        write("Scenario/sound.csv",
              "title,jp,org,sketch,bgm\n"
              "One<MP_COMMA> two,jp1,Org one,s,A\n"
              "short,line\n"
              "Three,jp3,Org <MP_DQ>3<MP_DQ>,s,B\n");
        LangUtils::fontSerious = "Fonts/Serious";

        GameObject* manager = world.createObject("Manager");
        // Leaving the room unloads its scene, and the fade that does this must live on an object
        // that stays.
        world.keepAcrossLoads(manager);
        audio = manager->addComponent<AudioManager>();
        fader = manager->addComponent<FadeManager>();
        world.registerScene("SettingScene", [](World&, Scene&) { return true; });
        world.registerScene("SoundScene", [this](World& w, Scene& s) {
            // Batched so that the controller awakes with its content, text and dialog already set.
            w.beginBatch();
            GameObject* screen = w.createObjectIn(s, "SoundController");
            room = screen->addComponent<SoundController>();
            room->content = w.createObject("Content", screen);
            room->orgText = w.createObject("OrgText", screen)->addComponent<Text>();
            room->orgText->text = "authored placeholder";
            room->audioDialog = w.createObject("AudioDialog", screen)->addComponent<AudioDialog>();
            w.endBatch();
            return true;
        });
        // room is set only by a successful load; going on after a failure would use a null
        // pointer.
        ASSERT_TRUE(world.loadSceneNow("SoundScene"));
        driver.frames(1);
    }

    // Walks the object tree instead of asking the room for its cells, so rows left behind by a
    // repaint would be counted too.
    std::vector<std::string> rowTitles() const {
        std::vector<std::string> titles;
        for (GameObject* row : room->content->children())
            titles.push_back(row->getComponent<SoundCell>()->textTitle->text);
        return titles;
    }
    static bool red(const Ref<SoundCell>& cell) { return cell->textTitle->color() == Color{1, 0, 0, 1}; }

    AudioManager* audio = nullptr;
    FadeManager* fader = nullptr;
    SoundController* room = nullptr;
};

TEST_F(MusicRoomTest, TheListFollowsTheTableAndABrokenLineIsLoggedAndLeftOut) {
    EXPECT_EQ(rowTitles(), (std::vector<std::string>{"One, two", "Three"}));
    // The broken line leaves no gap: index 1 is the third record of the table.
    ASSERT_EQ(room->listIndex.size(), 2u);
    EXPECT_EQ(room->listIndex[1].org, "Org \"3\"");
    EXPECT_EQ(room->listIndex[1].bgm, "B");
    EXPECT_EQ(room->orgText->text, "");
    EXPECT_EQ(room->orgText->font, "Fonts/Serious");
    EXPECT_FALSE(room->audioDialog->gameObject().activeSelf());
    for (GameObject* row : room->content->children()) EXPECT_EQ(row->transform().localScale(), glm::vec3(1));

    LogCapture log;
    room->repaint();
    driver.frames(1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Scenario/sound:3:11: expected at least 5 fields"))
        << "the short line, by place";
    EXPECT_EQ(rowTitles(), (std::vector<std::string>{"One, two", "Three"})) << "the old rows are gone";
}

TEST_F(MusicRoomTest, TappingARowHighlightsItPlaysItsTrackAndShowsItsText) {
    room->cells()[0]->btnSelect->onClick.emit();
    EXPECT_TRUE(red(room->cells()[0]));
    EXPECT_EQ(room->currentListItem.get(), room->cells()[0].get());
    EXPECT_EQ(music(*audio), "A playing");
    EXPECT_TRUE(audio->_bgmSource->loop());
    EXPECT_EQ(room->orgText->text, "Org one");

    room->cells()[1]->btnSelect->onClick.emit();
    EXPECT_FALSE(red(room->cells()[0]));
    EXPECT_TRUE(red(room->cells()[1]));
    // The text and the current name change with the tap, while the sound of B has to wait for the
    // fade.
    EXPECT_EQ(room->orgText->text, "Org \"3\"");
    EXPECT_EQ(audio->getNowBgm(), "B");
    // From full volume the fade takes 1 / 0.9, about 1.11 s.
    driver.advance(1.2);  // the fade from A at 0.9 a second
    EXPECT_EQ(music(*audio), "B playing");
}

TEST_F(MusicRoomTest, LeavingStopsTheMusicAndFadesToTheSettings) {
    room->cells()[0]->btnSelect->onClick.emit();
    room->goBack();
    EXPECT_EQ(music(*audio), "A silent");
    EXPECT_EQ(audio->getNowBgm(), "");
    EXPECT_TRUE(fader->isFading);
    driver.advance(0.6);
    EXPECT_TRUE(world.isSceneLoaded("SettingScene"));
    EXPECT_FALSE(world.isSceneLoaded("SoundScene"));
}

}  // namespace
}  // namespace corvane
