// The settings menu and the screens behind it: the thirteen cells and their spacers, the music
// room once every dead end is found, the locked diary, the tap guard and flash, share and privacy;
// the credits' groups, headings, logos and links; the contact addresses.
#include <gtest/gtest.h>

#include "game/core/GameManager.hpp"
#include "game/front/AboutController.hpp"
#include "game/front/ContactController.hpp"
#include "game/front/SettingController.hpp"
#include "scenes_fixture.hpp"

namespace corvane {
namespace {

// Screens are driven as a player would, by emitting button clicks, and judged by their cells,
// labels, loaded scenes and the calls that reach the platform. A menu tap goes through the tap
// guard, then opens a dialog, calls the platform or changes the scene, and the settling helper
// waits for such a change to finish. Saved flags are set before a scene is entered. The settings
// tests use the shipped scenes, while the credits tests write their own small data.
class SettingsScreen : public ShippedScenesTest {
protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        startUp();
    }
    // Looked up anew on every call, since entering a scene again replaces the controller and an
    // older pointer would dangle.
    SettingController& menu() { return *world.findObjectOfType<SettingController>(); }
    std::vector<std::string> ids() {
        std::vector<std::string> out;
        for (const SettingController::Entry& e : menu().list) out.emplace_back(e.id);
        return out;
    }
    std::vector<bool> visible() {
        std::vector<bool> out;
        for (const Ref<SettingCell>& cell : menu().cells()) out.push_back(cell->title->gameObject().activeSelf());
        return out;
    }
    // The index counts from 0 while the messages and test names count from 1, so tap(11) is cell
    // twelve. The assertion leaves only this helper; the calling test goes on.
    void tap(std::size_t index) {
        SettingCell* cell = menu().cells()[index].get();
        ASSERT_TRUE(cell->btn->interactable) << "cell " << index + 1 << " takes no taps";
        cell->btn->onClick.emit();
    }
    void settle() {
        // The limit of 120 frames keeps a fade that never ends from hanging the test. The two
        // frames afterwards give the new scene time to start.
        for (int frame = 0; frame < 120 && FadeManager::Instance()->isFading; ++frame) driver.frames(1);
        driver.frames(2);
    }
};

TEST_F(SettingsScreen, AFreshInstallHasThirteenCellsWithSpacersTenElevenAndThirteen) {
    enter("SettingScene");
    EXPECT_EQ(ids(), (std::vector<std::string>{"begining", "gallary", "sketch", "topic", "lang", "sound", "contact",
                                               "share", "credit", "dummy", "dummy", "complete", "dummy"}));
    ASSERT_EQ(menu().cells().size(), 13u);
    EXPECT_EQ(visible(),
              (std::vector<bool>{true, true, true, true, true, true, true, true, true, false, false, true, false}));
    // These are cells ten, eleven and thirteen. A spacer remains in the list and keeps its place,
    // but it takes no taps and shows neither title nor picture.
    for (std::size_t spacer : {9u, 10u, 12u}) {
        SettingCell& cell = *menu().cells()[spacer];
        EXPECT_FALSE(cell.btn->interactable);
        EXPECT_FALSE(cell.imgBack->gameObject().activeSelf());
        EXPECT_FALSE(cell.img->gameObject().activeSelf());
    }
    EXPECT_EQ(menu().cells()[0]->img->sprite, "Textures/Setting/btn_begining");
    EXPECT_EQ(menu().cells()[11]->title->text, LangUtils::Get(LangUtils::KEY::SETTING_MENU_COMPLETE));
    EXPECT_FALSE(shown("CanvasSetting/AudioDialog")) << "the sound dialog starts hidden";

    tap(11);
    EXPECT_TRUE(shown("CanvasSetting/AlertDialog")) << "the diary is locked before the finish";
    EXPECT_EQ(label("CanvasSetting/AlertDialog/Window/Message"), LangUtils::Get(LangUtils::KEY::SETTING_MSG_COMPLETE));
    // Time is given for a scene change, so the name below proves that the locked entry started
    // none.
    settle();
    EXPECT_EQ(sceneName(), "SettingScene");
}

TEST_F(SettingsScreen, CellThirteenIsTheMusicRoomOnceEveryDeadEndButTheCommonOneIsFound) {
    // Saved before the menu is entered; the last entry is then the music room where a fresh
    // install has a spacer. The common dead end stays unfound and must not block it.
    for (const DeadEntity& dead : GameManager::listDead)
        if (dead.id != DeadEntity::DEAD_COMMON) PrefUtils::saveDeadHave(dead.id, true);
    enter("SettingScene");
    EXPECT_EQ(ids().back(), "maou");
    EXPECT_TRUE(visible().back());
    tap(12);
    settle();
    EXPECT_EQ(sceneName(), "SoundScene");
}

// The sound tap starts the guard, and the contact tap with no time between is dropped. The flash
// is over by 0.55 s, and at 1.05 s the guard has run out, so the same contact cell now works.
TEST_F(SettingsScreen, TwoTapsWithinASecondOpenOneScreenAndTheCellFlashes) {
    enter("SettingScene");
    SettingCell& sound = *menu().cells()[5];
    tap(5);
    EXPECT_EQ(sound.title->color(), (Color{1, 1, 0, 1}));
    EXPECT_EQ(sound.img->color(), (Color{1, 1, 0, 1}));
    // The cell stays interactable during the guard, so the click does arrive and it is the handler
    // that ignores it.
    tap(6);  // contact, a moment later
    driver.advance(0.55);
    EXPECT_EQ(sound.title->color(), Color::white()) << "white again after half a second";
    EXPECT_FALSE(FadeManager::Instance()->isFading) << "the second tap was ignored";
    driver.advance(0.5);
    tap(6);
    settle();
    EXPECT_EQ(sceneName(), "ContactScene") << "a tap after the guard is taken";
}

TEST_F(SettingsScreen, EveryEntryOpensItsScreenAndTheGalleryLiesOverTheMenu) {
    // Pairs of a cell's index and the scene that replaces the menu. The gallery and the diary
    // follow separately, because one leaves the menu loaded and the other needs a saved flag.
    const std::pair<std::size_t, const char*> entries[] = {{0, "FileScene"}, {2, "LibraryScene"}, {3, "TopicScene"},
                                                           {4, "LangScene"}, {6, "ContactScene"}, {8, "AboutScene"}};
    for (const auto& [index, scene] : entries) {
        // The previous tap left the menu, so it is entered again for each entry.
        enter("SettingScene");
        tap(index);
        settle();
        EXPECT_EQ(sceneName(), scene);
    }
    enter("SettingScene");
    tap(1);
    // Two frames are enough here: the gallery is added over the menu without the fade that the
    // other entries go through.
    driver.frames(2);
    EXPECT_TRUE(world.isSceneLoaded("GallaryScene"));
    EXPECT_TRUE(world.isSceneLoaded("SettingScene"));

    // Without this flag the same cell only shows the alert.
    PrefUtils::savePrivateOpen(true);
    enter("SettingScene");
    tap(11);
    settle();
    EXPECT_EQ(sceneName(), "PrivateScene");
}

TEST_F(SettingsScreen, SoundOpensTheDialogShareAndPrivacyCallThePlatform) {
    enter("SettingScene");
    tap(5);
    EXPECT_TRUE(shown("CanvasSetting/AudioDialog"));
    click("CanvasSetting/AudioDialog/Window/BtnCancel");
    // Waits out the one-second guard started by the sound tap; otherwise the share tap would be
    // dropped.
    driver.advance(1.1);
    tap(7);
    ASSERT_EQ(platform.share().requests.size(), 1u);
    // The shared text is the message, a blank line and the home page address, followed by two line
    // breaks. The hashtag travels in the link field.
    EXPECT_EQ(platform.share().requests[0].text,
              LangUtils::Get(LangUtils::KEY::APP_SHARE_MSG) + "\n\n" + std::string(GameDefine::URL_HP) + "\n\n");
    EXPECT_EQ(platform.share().requests[0].link, LangUtils::Get(LangUtils::KEY::APP_HASHTAG));
    click("CanvasSetting/BtnPrivacy");
    EXPECT_EQ(platform.urls().opened, (std::vector<std::string>{LangUtils::Get(LangUtils::KEY::URL_POLICY)}));
}

class CreditsScreen : public ScratchScenesTest {
protected:
    void SetUp() override {
        ScratchScenesTest::SetUp();
        useShippedScene("AboutScene");
        copyShipped("Templates/Collection");
        copyShipped("Templates/Setting");
        write("Lang/Common/english.tsv", "SETTING_MENU_CREDIT\tCredits\nINDEX_TITLE\tIndex\n");
        // The rows are deliberately mixed: the font group stands before the team, the team's two
        // rows are apart, and one group is unknown. The first team row has only an English
        // heading, a logo and no address; the font row has an address and no logo.
        write("Scenario_english/credit.csv",
              "group,category,category_en,name,name_en,img,roll,url\n"
              "font,Fonts,Fonts,Font A,Font A,,0,https://fonts.example\n"
              "team,,Made by,Us,Us,corvane,1,\n"
              "extra,Hidden,Hidden,Never,Never,,0,\n"
              "team,Ignored,Ignored,Also us,Also us,,1,\n");
    }
    AboutController& about() { return *world.findObjectOfType<AboutController>(); }
};

// The file's order is Font A, Us, Never, Also us; the screen shows Us, Also us, Font A. Rows of
// one group are brought together in the order they have in the file.
TEST_F(CreditsScreen, GroupsInTheFixedOrderHeadingsOnFirstRowsLogosAndLinksOnlyWhereGiven) {
    startUp();
    enter("AboutScene");
    const auto& cells = about().cells();
    ASSERT_EQ(cells.size(), 3u) << "team (two rows) before font; the unknown group is left out";
    EXPECT_EQ(cells[0]->textName->text, "Us");
    EXPECT_TRUE(cells[0]->textTitle->gameObject().activeSelf());
    EXPECT_EQ(cells[0]->textTitle->text, "Made by") << "the empty heading takes the English one";
    EXPECT_TRUE(cells[0]->imageLogo->gameObject().activeSelf());
    EXPECT_EQ(cells[0]->imageLogo->sprite, "Textures/Credit/corvane");
    EXPECT_FALSE(cells[0]->textUrl->gameObject().activeSelf()) << "no address, no link";
    // The second team row does carry a heading of its own in the data, and it is not shown.
    EXPECT_FALSE(cells[1]->textTitle->gameObject().activeSelf()) << "only the group's first row has a heading";
    EXPECT_EQ(cells[1]->textName->text, "Also us");
    EXPECT_FALSE(cells[1]->imageLogo->gameObject().activeSelf()) << "no image, no logo";
    EXPECT_EQ(cells[2]->textTitle->text, "Fonts");
    ASSERT_TRUE(cells[2]->textUrl->gameObject().activeSelf());
    cells[2]->textUrl->gameObject().getComponent<Button>()->onClick.emit();
    EXPECT_EQ(platform.urls().opened, (std::vector<std::string>{"https://fonts.example"}));
    EXPECT_EQ(label("Canvas/AppVersion"), std::string("App Version ") + CORVANE_VERSION);
}

TEST_F(CreditsScreen, TheTestButtonNeedsItsSwitchAndFlipsTestModeOnTheEleventhTap) {
    startUp();
    enter("AboutScene");
    EXPECT_FALSE(shown("Canvas/BtnTest"));
    EXPECT_FALSE(shown("Canvas/BtnDebug")) << "the index entry waits for test mode";
    // The handler is called directly because the hidden button cannot be clicked.
    about().OnClickTestButton();
    EXPECT_EQ(about().clickTestButtonCnt, 0) << "without the switch a tap does not count";

    DebugDefine::DEBUG_START_TAP = true;
    // The screen is entered again so that it is built with the switch on.
    enter("AboutScene");
    ASSERT_TRUE(shown("Canvas/BtnTest"));
    // These taps alone leave test mode off. The next one, past the constant, turns it on and puts
    // the counter back to 0.
    for (int i = 0; i < AboutController::DEBUG_MODE_CLICK_CNT; ++i) click("Canvas/BtnTest");
    EXPECT_FALSE(PrefUtils::loadTestMode());
    click("Canvas/BtnTest");
    EXPECT_TRUE(PrefUtils::loadTestMode());
    EXPECT_EQ(about().clickTestButtonCnt, 0);
    EXPECT_EQ(label("Canvas/AlertDialog/Window/Message"), "Test On");
    EXPECT_TRUE(shown("Canvas/BtnDebug"));
    click("Canvas/BtnDebug");
    EXPECT_TRUE(FadeManager::Instance()->isFading);
    // The switch is global, so it is turned off again for the tests that follow.
    DebugDefine::DEBUG_START_TAP = false;
}

// The expected addresses are read from the language table, so a changed address there does not
// break the test.
TEST_F(SettingsScreen, TheContactButtonsOpenTheLanguagesAddresses) {
    enter("ContactScene");
    EXPECT_EQ(label("Canvas/MsgIntro"), LangUtils::Get(LangUtils::KEY::CONTACT_MSG_INTRO));
    EXPECT_FLOAT_EQ(at<Text>("Canvas/MsgIntro")->lineSpacing, 1.3f) << "English lays the intro out wider";
    click("Canvas/BtnTwitter");
    click("Canvas/BtnGame");
    EXPECT_EQ(platform.urls().opened, (std::vector<std::string>{LangUtils::Get(LangUtils::KEY::URL_TWITTER),
                                                                LangUtils::Get(LangUtils::KEY::URL_GAME)}));
    click("Canvas/BtnBack");
    // The way back is a scene change too, so its fade must finish before the name is read.
    settle();
    EXPECT_EQ(sceneName(), "SettingScene");
}

}  // namespace
}  // namespace corvane
