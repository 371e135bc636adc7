// The shipped sounds and sound tables: every clip that code and tables name is there and has a
// readable header, every language's music room lists only tracks that exist, and the row
// template loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backends/headless/NullAudioDevice.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/audio/AudioDialog.hpp"
#include "game/audio/SoundCell.hpp"
#include "game/audio/SoundEntity.hpp"
#include "game/core/TableReader.hpp"

namespace corvane {
namespace {

// Checks the content folder of the source tree through the game's own loaders: clips through a
// headless device, music room tables through readTable, and templates through instantiate. SetUp
// sets the content root before a test body runs, and the device draws on the same resources
// object. The template tests build a World of their own and attach the device to its AudioSystem
// first. Fatal assertions guard pointers that later lines follow, while plain expectations let one
// run report several faults.
class ShippedAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(resources.setContentRoot(std::filesystem::path(CORVANE_SOURCE_DIR) / "content"));
    }

    Resources resources;
    // Built from resources, so it has to be declared after it. Both exist before SetUp changes the
    // root.
    NullAudioDevice device{resources};
};

TEST_F(ShippedAudioTest, EveryNamedClipIsThereAndItsLengthCanBeRead) {
    using namespace AudioDefine;
    const std::vector<std::string_view> effects = {
        SE_MEMORY_GET, SE_GEKITOTSU, SE_SOULAPPEAR, SE_GLASS_BREAK, SE_SELECT_COLOR, SE_OPEN_COLOR, SE_DOOR_OPEN,
        SE_DOOR_CLOSE, SE_MOVE, SE_DEAD, SE_LIFE_ON, SE_PALETE_FAULT, SE_CAKE_ATTACK, SE_CAT_ATTACK, SE_BUBBLE,
        SE_CURE_LIFE, SE_TYAKUTI, SE_FIRE, SE_VIBE, SE_ITEM_GET, SE_FINISH_EARING, SE_LOAD_START, SE_KAWAMUKI,
        SE_BIRDCAGE, SE_KNIFE, SE_ICE, SE_COLD, SE_THUNDER, SE_THUNDERBREAK, SE_REVERSE,
        // named by screens and events directly
        "bain", "buoon", "enter12", "dead-sound"};
    const std::vector<std::string_view> tracks = {BGM_DRAW_GARDEN, BGM_ENDING,
                                                  // the title screen's
                                                  "bgm_maoudamashii_piano40", "bgm_maoudamashii_healing14",
                                                  "game_maoudamashii_6_dangeon09", "bgm_maoudamashii_cyber19"};
    // Each folder is paired with a pointer to its list, which spares copying the vectors into the
    // braced list.
    for (auto [folder, names] : {std::pair{"Audio/SE/", &effects}, std::pair{"Audio/BGM/", &tracks}})
        for (std::string_view name : *names) {
            const std::string path = folder + std::string(name);
            // The path carries no file extension; finding the actual file is left to the device.
            auto clip = device.loadClip(path);
            ASSERT_NE(clip, nullptr) << path;
            EXPECT_EQ(clip->name(), name);
            // Together with the next check this accepts lengths strictly between 0.2 and 60
            // seconds, which catches a header that was read but gave an absurd value.
            EXPECT_GT(clip->length(), 0.2) << path;
            EXPECT_LT(clip->length(), 60) << path;
        }
}

TEST_F(ShippedAudioTest, EveryLanguagesMusicRoomListsTracksThatExist) {
    // These names are compared with the rows' bgm fields as they stand, so a row must spell its
    // track exactly as the listing does.
    const std::vector<std::string> bgm = resources.list("Audio/BGM", ResourceKind::Audio);
    for (const char* folder : {"Scenario/", "Scenario_english/", "Scenario_russian/", "Scenario_korea/"}) {
        const std::string path = std::string(folder) + "sound";
        const auto text = resources.loadText(path);
        ASSERT_TRUE(text) << path;
        // Collect reads on past a bad row, so every data error in the table is reported in one
        // run. Stop would end at the first error and leave no records to check.
        const Table<SoundEntity> table = readTable<SoundEntity>(path, *text, OnDataError::Collect);
        for (const TableError& e : table.errors) ADD_FAILURE() << e.format();
        EXPECT_EQ(table.records.size(), bgm.size()) << path << ": one row per track";
        for (const SoundEntity& row : table.records) {
            EXPECT_FALSE(row.title.empty()) << path;
            EXPECT_FALSE(row.org.empty()) << path << " " << row.title;
            // Fails if this tag opening is found anywhere in the text, not just at its start.
            EXPECT_EQ(row.org.find("<MP_"), std::string::npos) << path << " " << row.title;
            EXPECT_TRUE(std::find(bgm.begin(), bgm.end(), row.bgm) != bgm.end()) << path << ": " << row.bgm;
        }
    }
}

TEST_F(ShippedAudioTest, TheDialogTemplateLoadsWithEveryControlWired) {
    World world;
    // Attached before the template is built, so a component that wakes during instantiate already
    // finds a device. The world is local and is destroyed before the fixture's device.
    world.subsystem<AudioSystem>().attach(&device);
    GameObject* panel = instantiate(world, "Templates/Sound/AudioDialog", nullptr, resources);
    ASSERT_NE(panel, nullptr);
    auto* dialog = panel->getComponent<AudioDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->textBgm && dialog->textSe && dialog->btnOk && dialog->btnCancel);
    for (Slider* slider : {dialog->bgmSlider.get(), dialog->seSlider.get()}) {
        // Fatal, because the two checks below go through the slider.
        ASSERT_NE(slider, nullptr);
        EXPECT_NE(slider->fillRect.get(), nullptr);
        EXPECT_NE(slider->handleRect.get(), nullptr);
    }
    // The toggle is followed on the next line and again at the end of the test, so a missing one
    // must end the test here.
    ASSERT_NE(dialog->vibeToggle.get(), nullptr);
    EXPECT_NE(dialog->vibeToggle->graphic.get(), nullptr);
    for (Button* button : {dialog->btnOk.get(), dialog->btnCancel.get()})
        EXPECT_NE(button->gameObject().getComponentInChildren<Text>(), nullptr) << "a label to fill";
    EXPECT_NE(dialog->vibeToggle->gameObject().getComponentInChildren<Text>(), nullptr);
}

TEST_F(ShippedAudioTest, TheRowTemplateLoadsWithItsTitleAndButton) {
    World world;
    world.subsystem<AudioSystem>().attach(&device);
    GameObject* row = instantiate(world, "Templates/Sound/SoundCell", nullptr, resources);
    ASSERT_NE(row, nullptr);
    auto* cell = row->getComponent<SoundCell>();
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->textTitle.get(), nullptr);
    EXPECT_NE(cell->btnSelect.get(), nullptr);
}

}  // namespace
}  // namespace corvane
