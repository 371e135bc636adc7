// The start, splash and title screens on the shipped scenes: the hand-over from the start scene,
// the launch count, the title's look and buttons by saved progress, its timed reveal, the file
// prompt, the play-record upload and push handling.
#include <gtest/gtest.h>

#include <fstream>

#include "game/core/TimeUtils.hpp"
#include "game/front/InitController.hpp"
#include "game/front/TitleController.hpp"
#include "game/front/TitleLook.hpp"
#include "game/services/EmbeddedObjectStore.hpp"
#include "game/services/OnlineServices.hpp"
#include "game/services/ServerUtils.hpp"
#include "game/util/SaveNotice.hpp"
#include "scenes_fixture.hpp"
#include "services/ServiceTestSupport.hpp"

namespace corvane {
namespace {

using LangUtils::KEY;

// Checks what the title offers for a given saved state, first through TitleLook's plain functions
// and then on the scenes themselves. The scene cases write progress through PrefUtils or
// GameManager's statics, enter a scene, and advance the driver by set amounts before reading
// labels, sprites, alphas and music. Progress has to be saved before enter(), because the title
// settles its look on entry. Flags such as fromGameClearFlg are used up by a visit, so a case that
// needs one again sets it again.
TEST(TitleLookTest, PictureLogoAndMusicBySavedState) {
    struct Case {
        bool clear;
        int round, day;
        const char* image;
        bool logo;
        bool logoTinted;
        const char* music;  // "" for silence
    };
    // A cleared game wins over round and day: round 2, day 5 still gives title_clear. Round 1
    // treats day 0 and day -1 alike, and round 4 falls back to the first picture but without
    // music.
    const Case cases[] = {
        {true, 2, 5, "title_clear", true, false, "bgm_maoudamashii_piano40"},
        {false, 3, 7, "title_round03", false, false, ""},
        {false, 2, 3, "title_round02", true, true, "bgm_maoudamashii_healing14"},
        {false, 1, 0, "title_round01", true, false, "game_maoudamashii_6_dangeon09"},
        {false, 1, -1, "title_round01", true, false, "game_maoudamashii_6_dangeon09"},
        {false, 1, 1, "title_round01", true, false, "bgm_maoudamashii_cyber19"},
        {false, 4, 1, "title_round01", true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.image) + " round " + std::to_string(c.round) + " day " + std::to_string(c.day));
        const TitleLook::Look look = TitleLook::forProgress(c.clear, c.round, c.day);
        EXPECT_EQ(look.image, c.image);
        EXPECT_EQ(look.logoShown, c.logo);
        // The table holds just whether a tint exists; its value is compared below, where the
        // optional is known to be filled. Round 2 is the one row with a tint.
        EXPECT_EQ(look.logoColor.has_value(), c.logoTinted);
        if (look.logoColor) {
            EXPECT_EQ(*look.logoColor, (Color{1, 1, 1, 0.1f}));
        }
        // A look without music reads as "" here, which is how the table writes silence.
        EXPECT_EQ(look.music.value_or(""), c.music);
    }
}

TEST(TitleLookTest, ContinueLabelAndPushRule) {
    // A first argument of 0 decides the label whatever the two flags say. From there on, the
    // "start" label needs the second argument false and the third true; the other two combinations
    // shown give the plain continue label.
    EXPECT_EQ(TitleLook::continueLabel(0, true, true), KEY::TITLE_LOAD_INIT);
    EXPECT_EQ(TitleLook::continueLabel(3, true, true), KEY::TITLE_LOAD_CONTINUE);
    EXPECT_EQ(TitleLook::continueLabel(3, false, true), KEY::TITLE_LOAD_CONTINUE_START);
    EXPECT_EQ(TitleLook::continueLabel(3, false, false), KEY::TITLE_LOAD_CONTINUE);

    // The second argument must reach 8 on Android, as 7 is refused. The last argument overrides
    // platform, day and the finish flag together, which is why Linux at 1 still passes.
    EXPECT_TRUE(TitleLook::handlesPush("Android", 8, true, false));
    EXPECT_FALSE(TitleLook::handlesPush("Android", 7, false, false));
    EXPECT_TRUE(TitleLook::handlesPush("IPhonePlayer", 8, false, false));
    EXPECT_FALSE(TitleLook::handlesPush("IPhonePlayer", 8, true, false)) << "not on the visit after the finish";
    EXPECT_FALSE(TitleLook::handlesPush("Linux", 8, false, false));
    EXPECT_TRUE(TitleLook::handlesPush("Linux", 1, true, true)) << "the topics screen switched it on";
}

class FrontScreens : public ShippedScenesTest {
protected:
    // Replaces the services' store with one kept in a database file under the content folder. It
    // is given the services' own main-thread post, so the upload case has to pump the world before
    // it can see a result.
    void useEmbeddedStore() {
        world.subsystem<OnlineServices>().useStore(std::make_unique<EmbeddedObjectStore>(
            content / "backend.sqlite", "none", [] { return std::optional<std::string>("{}"); },
            world.subsystem<OnlineServices>().mainThreadPost()));
    }
    // Looks the controller up on each call, so a case that enters the title several times gets the
    // present one. Call it only while the title scene is in the world.
    TitleController& title() { return *world.findObjectOfType<TitleController>(); }
};

TEST_F(FrontScreens, TheStartHandsOverToTheSplashAndTheSplashToTheTitle) {
    startUp();
    enter("InitScene");
    driver.advance(0.5);
    EXPECT_EQ(sceneName(), "SplashScene");
    EXPECT_EQ(PrefUtils::loadPlayCnt(), 1);
    EXPECT_EQ(label("Canvas/TextMsg"), LangUtils::Get(KEY::SPLASH_MSG));
    EXPECT_EQ(platform.analytics().logins, 1);
    driver.advance(2.2);
    EXPECT_EQ(sceneName(), "TitleScene");
    // Still 1 after the splash and the title, so the launch is counted once on the way in and not
    // again by later screens.
    EXPECT_EQ(PrefUtils::loadPlayCnt(), 1);
}

TEST_F(FrontScreens, AFreshInstallationShowsTheFirstRoundAndBegins) {
    startUp();
    enter("TitleScene");
    EXPECT_EQ(label("Canvas/LoadButton"), LangUtils::Get(KEY::TITLE_LOAD_INIT));
    EXPECT_EQ(at<Image>("Canvas/TitleImage")->sprite, "Textures/Title/title_round01");
    EXPECT_EQ(at<Image>("Canvas/LogoImage")->sprite, "Textures/Title/title_logo_font_ENGLISH");
    EXPECT_FALSE(shown("Canvas/SubButtons/ChapterButton"));
    EXPECT_TRUE(shown("Canvas/FilePromptButton"));
    EXPECT_EQ(label("Canvas/FilePromptButton"), LangUtils::Get(KEY::TITLE_FILE_PROMPT));
    // Brackets the start of the music: silent at 1.9 s, playing at 2.1 s. The track is the one the
    // look table gives round 1 at day 0 or below.
    driver.advance(1.9);
    EXPECT_EQ(audio().getNowBgm(), "");
    driver.advance(0.2);
    EXPECT_EQ(audio().getNowBgm(), "game_maoudamashii_6_dangeon09");
}

// A save that could not be used is told once, in the player's language, on the first title.
TEST_F(FrontScreens, TheTitleTellsOnceOfADamagedSaveAndOfSavingOff) {
    ScratchDir saves;
    std::filesystem::path damagedFile = saves / "preferences.sqlite";
    // The stream is a temporary, so it is closed and its bytes are written by the end of this
    // statement, before the store on the next line opens the file.
    std::ofstream(damagedFile) << "these are not the bytes of a database\n";
    PreferenceStore damaged(damagedFile);
    std::unique_ptr<PreferenceStore> notSaving = PreferenceStore::notSaving("the data folder cannot be used");
    struct Case {
        const char* name;
        PreferenceStore* store;
        std::vector<std::string> parts;
    };
    // Parts that begin with SAVE_MSG are language keys and are looked up before the comparison;
    // other parts, such as the path ending in ".corrupt-1", must appear in the message as they
    // stand.
    const Case cases[] = {
        {"damaged", &damaged, {"SAVE_MSG_DAMAGED", damagedFile.string() + ".corrupt-1"}},
        {"not saving", notSaving.get(), {"SAVE_MSG_OFF"}},
        {"fine", &store, {}},
    };
    startUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The "already told" state outlives a store, so it is reset for each case. Doing it inside
        // the visit loop instead would make the second visit show the dialog again.
        SaveNotice::reset();
        PreferenceStore::install(c.store);
        for (int visit = 0; visit < 2; ++visit) {
            enter("TitleScene");
            bool expectShown = visit == 0 && !c.parts.empty();
            EXPECT_EQ(shown("Canvas/AlertDialog"), expectShown) << "visit " << visit;
            if (!expectShown) continue;
            std::string message = at<Text>("Canvas/AlertDialog/Window/Message")->text;
            for (const std::string& part : c.parts) {
                std::string expected = part.starts_with("SAVE_MSG") ? LangUtils::Get(part) : part;
                EXPECT_NE(message.find(expected), std::string::npos) << message;
            }
            // If a lookup handed back the key itself, the search above would find it and pass;
            // this check catches that.
            EXPECT_EQ(message.find("SAVE_MSG"), std::string::npos) << "a key without its text: " << message;
        }
    }
    // The other two stores are locals that end with this body, so the fixture's store must be
    // installed again before they go.
    PreferenceStore::install(&store);
}

TEST_F(FrontScreens, EachVisitKeepsTheFurthestProgressAndStartsANewLog) {
    // Current progress is round 2, day 3 and the furthest is round 1, day 6. The higher round wins
    // and brings its own day along, so the furthest day drops from 6 to 3.
    PrefUtils::saveRound(2);
    PrefUtils::saveDay(3);
    PrefUtils::saveMaxRound(1);
    PrefUtils::saveMaxDay(6);
    startUp();
    GameManager::addLog("player_text", "a line from the last play");
    enter("TitleScene");
    EXPECT_EQ(PrefUtils::loadMaxRound(), 2);
    EXPECT_EQ(PrefUtils::loadMaxDay(), 3);
    EXPECT_TRUE(GameManager::logList.empty());
    EXPECT_TRUE(shown("Canvas/SubButtons/ChapterButton"));
}

TEST_F(FrontScreens, ClearedAndThirdRoundStates) {
    PrefUtils::saveGameClear(true);
    PrefUtils::saveDay(5);
    PrefUtils::saveRound(2);
    startUp();
    enter("TitleScene");
    driver.advance(3);
    EXPECT_EQ(at<Image>("Canvas/TitleImage")->sprite, "Textures/Title/title_clear");
    EXPECT_FALSE(shown("Canvas/LoadButton")) << "a cleared game goes on through the chapters";
    EXPECT_EQ(audio().getNowBgm(), "bgm_maoudamashii_piano40");

    // The second state is entered in the same run, with the piano track still playing from the
    // first visit. The empty track name below therefore also shows that entering the title ends
    // the old music.
    PrefUtils::saveGameClear(false);
    PrefUtils::saveDay(7);
    PrefUtils::saveRound(3);
    enter("TitleScene");
    driver.advance(3);
    EXPECT_FALSE(shown("Canvas/LogoImage"));
    EXPECT_EQ(audio().getNowBgm(), "");
    EXPECT_FALSE(shown("Canvas/FilePromptButton")) << "hidden from day 7 on";
    EXPECT_TRUE(shown("Canvas/SubButtons/ChapterButton"));
    EXPECT_EQ(label("Canvas/LoadButton"), LangUtils::Get(KEY::TITLE_LOAD_CONTINUE_START));
}

TEST_F(FrontScreens, TheFilePromptShowsUpToDaySixAndLeadsToTheFiles) {
    // Day 6 is the last day with the prompt; the case above has it hidden at day 7.
    PrefUtils::saveDay(6);
    startUp();
    enter("TitleScene");
    ASSERT_TRUE(shown("Canvas/FilePromptButton"));
    // The prompt takes clicks later than the other buttons: it is still locked at 2.6 s in the
    // fade case below, so the click has to wait.
    driver.advance(3.1);
    click("Canvas/FilePromptButton");
    EXPECT_TRUE(FadeManager::Instance()->isFading) << "the file screen is on its way";
}

TEST_F(FrontScreens, TheButtonsComeInOnTheirOwnClockOrAtOnceOnATap) {
    PrefUtils::saveDay(2);
    PrefUtils::saveMaxDay(2);
    startUp();
    enter("TitleScene");
    driver.advance(0.5);
    for (const char* b :
         {"Canvas/SubButtons/ChapterButton", "Canvas/SubButtons/OptionButton", "Canvas/FilePromptButton"}) {
        EXPECT_EQ(alpha(b), 0) << b;
        EXPECT_FALSE(at<Button>(b)->interactable) << b;
    }
    // No time is advanced between the tap and the checks, so the tap must finish the reveal at
    // once, both alpha and interactable.
    click("Canvas/ScreenButton");
    for (const char* b :
         {"Canvas/SubButtons/ChapterButton", "Canvas/SubButtons/OptionButton", "Canvas/FilePromptButton"}) {
        EXPECT_EQ(alpha(b), 1) << b;
        EXPECT_TRUE(at<Button>(b)->interactable) << b;
    }
    EXPECT_FALSE(shown("Canvas/LoadButton")) << "the continue button still waits for its 1.5 s";
    // Brings the total to 1.6 s, just past the continue button's 1.5 s, which the tap did not
    // shorten.
    driver.advance(1.1);
    EXPECT_TRUE(shown("Canvas/LoadButton"));
    EXPECT_TRUE(at<Button>("Canvas/LoadButton")->interactable);
}

TEST_F(FrontScreens, WithoutATapTheButtonsFadeInAfterTwoSeconds) {
    PrefUtils::saveMaxDay(1);
    startUp();
    enter("TitleScene");
    // Timeline without a tap: at 2.2 s the option button is partly visible but locked, at 2.6 s it
    // is opaque and usable while the file prompt is still locked, and at 3.2 s the prompt is
    // usable too.
    driver.advance(2.2);
    EXPECT_GT(alpha("Canvas/SubButtons/OptionButton"), 0);
    EXPECT_FALSE(at<Button>("Canvas/SubButtons/OptionButton")->interactable);
    driver.advance(0.4);
    EXPECT_EQ(alpha("Canvas/SubButtons/OptionButton"), 1);
    EXPECT_TRUE(at<Button>("Canvas/SubButtons/OptionButton")->interactable);
    EXPECT_FALSE(at<Button>("Canvas/FilePromptButton")->interactable);
    driver.advance(0.6);
    EXPECT_TRUE(at<Button>("Canvas/FilePromptButton")->interactable);
}

TEST_F(FrontScreens, ContinuingStopsTheMusicAndLeadsToTheMainScene) {
    PrefUtils::saveDay(1);
    GameManager::daySkipTitleFlg = true;
    startUp();
    enter("TitleScene");
    driver.advance(2.5);
    // Has to hold before the click, or the silence checked afterwards would prove nothing about
    // stopping the music.
    ASSERT_EQ(audio().getNowBgm(), "bgm_maoudamashii_cyber19");
    click("Canvas/LoadButton");
    EXPECT_EQ(audio().getNowBgm(), "");
    EXPECT_FALSE(GameManager::daySkipTitleFlg);
    EXPECT_TRUE(FadeManager::Instance()->isFading);
}

TEST_F(FrontScreens, TheUploadRunsOnceADayOrAfterARoundEndsAndStoresTheTimeItStarted) {
    useEmbeddedStore();
    startUp();
    platform.clock().set({2026, 3, 4, 10, 0, 0});
    enter("TitleScene");
    // Read before any pumping, so the stored time is the start of the upload and not its end.
    EXPECT_EQ(PrefUtils::loadServerSendTime(), "20260304100000") << "the stored 2018 time is more than a day old";
    EXPECT_TRUE(testing::pumpUntil(
        world, [] { return !PrefUtils::loadUserId().empty(); }, 20))
        << "the record was saved";

    // 23 hours after the first upload, that is 82,800 s and short of the 86,400 s of a day.
    platform.clock().set({2026, 3, 5, 9, 0, 0});
    enter("TitleScene");
    EXPECT_EQ(PrefUtils::loadServerSendTime(), "20260304100000") << "less than a day later: no upload";

    // The clock stays where it was, so the flag alone causes this upload.
    GameManager::fromRound01ClearFlg = true;
    enter("TitleScene");
    EXPECT_EQ(PrefUtils::loadServerSendTime(), "20260305090000") << "the end of round 1 uploads at once";
    EXPECT_FALSE(GameManager::fromRound01ClearFlg);
    EXPECT_FALSE(GameManager::fromGameClearFlg);
}

TEST_F(FrontScreens, ThePlayRecordNamesTheScenarioTheDirectorHasLoaded) {
    InitController::connectPlayRecordToScenario();
    // Calling an empty std::function throws, so the hook must be known to be set before the next
    // line uses it.
    ASSERT_TRUE(ServerUtils::loadedScenarioId);
    EXPECT_EQ(ServerUtils::loadedScenarioId(), std::nullopt) << "none loaded since launch";
    // With no scenario loaded the field is left out of the record altogether, not sent empty.
    EXPECT_FALSE(ServerUtils::buildUserRecord().fields.contains("a_scene"));
    ScenarioEntitiy scenario;
    scenario.scenarioId = "day01_s02";
    // Set after the hook was connected: the hook has to read the director when called, not keep
    // the value from connection time.
    ScenarioDirector::currentScenario = scenario;
    EXPECT_EQ(ServerUtils::loadedScenarioId(), "day01_s02");
    EXPECT_EQ(ServerUtils::buildUserRecord().fields["a_scene"], "day01_s02");
}

TEST_F(FrontScreens, PushHandlingAtTheFurthestDayByPlatform) {
    struct Case {
        const char* platform;
        bool fromGameClear;
        bool subscribed;
    };
    const Case cases[] = {
        {"Android", true, true}, {"IPhonePlayer", false, true}, {"IPhonePlayer", true, false}, {"Linux", false, false}};
    PrefUtils::saveMaxDay(8);
    PrefUtils::saveDay(8);
    startUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + (c.fromGameClear ? " after the finish" : ""));
        // Platform and flag go in before enter(), since the title decides on its subscription as
        // it opens. The flag is written in each round because the previous visit cleared it.
        platform.device().platform = c.platform;
        GameManager::fromGameClearFlg = c.fromGameClear;
        enter("TitleScene");
        EXPECT_EQ(title().pushEventAdd, c.subscribed);
        EXPECT_FALSE(GameManager::fromGameClearFlg) << "read once";
    }
}

TEST_F(FrontScreens, PushMessagesOpenedFromANotification) {
    // This setting alone brings the subscription here; neither a day nor a platform is set by the
    // case.
    PrefUtils::savePushSettingOpened(true);
    startUp();
    enter("TitleScene");
    ASSERT_TRUE(title().pushEventAdd);
    platform.push().injectToken("tok-1");
    EXPECT_EQ(PrefUtils::loadPushToken(), "tok-1");
    platform.push().injectMessage({{"url", "https://corvane.example/news"}});
    EXPECT_TRUE(platform.urls().opened.empty()) << "a message not opened from a notification is ignored";
    platform.push().injectMessage({{"notification_opened", "true"}, {"url", "https://corvane.example/news"}});
    ASSERT_EQ(platform.urls().opened.size(), 1u);
    EXPECT_EQ(platform.urls().opened[0], "https://corvane.example/news");
    platform.push().injectMessage({{"notification_opened", "true"}, {"news", "12"}});
    EXPECT_TRUE(FadeManager::Instance()->isFading) << "the topics screen is on its way";

    enter("DayScene");
    driver.frames(1);  // the title is gone, and its handlers with it
    platform.push().injectToken("tok-2");
    // Still the first token, which shows that the second one reached no handler of the title that
    // was left.
    EXPECT_EQ(PrefUtils::loadPushToken(), "tok-1");
}

}  // namespace
}  // namespace corvane
