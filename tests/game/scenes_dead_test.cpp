// The dead-end scene on the shipped scene and tables: what it records, the reveal and the tap that
// completes it, the number line, continue (and the one-time menu explanation), share and title.
#include <gtest/gtest.h>

#include "engine/ui/TextReveal.hpp"
#include "game/scenes/DeadController.hpp"
#include "scenes_fixture.hpp"

namespace corvane {
namespace {

// Tests the dead-end screen's text builders directly, without a world, and then the shipped scene
// by taps and simulated time. A scene test enters through die(), which sets the death count and
// the id before the load, and then steps the clock to just before or just after a moment of
// interest. Expected titles and explanations are mostly read from GameManager::listDead through
// row(), so rewording the tables does not break them. Tests about the buttons first tap the
// window, because that ends the reveal and brings all three buttons up at once.
TEST(DeadControllerText, NumberLineAndShareText) {
    DeadEntity dead;
    dead.no = "12";
    dead.title = "Fall";
    EXPECT_EQ(DeadController::numberLine(dead), "No 12 Fall");
    const std::string share = DeadController::shareText(&dead);
    EXPECT_EQ(share, "DEAD END. NO=12 Fall\n\n" + std::string(GameDefine::URL_HP) + "\n\n");
    EXPECT_TRUE(share.ends_with(std::string(GameDefine::URL_HP) + "\n\n"));
    // Without an entity the number and title drop out and the full stop follows "END" directly;
    // the link and the blank lines stay.
    EXPECT_EQ(DeadController::shareText(nullptr), "DEAD END.\n\n" + std::string(GameDefine::URL_HP) + "\n\n");
}

class DeadScene : public ShippedScenesTest {
protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        startUp();
    }
    // The main scene's hand-over: one more death, then the dead end.
    void die(const std::string& id) {
        // Count and id are set before the scene is entered, because the controller takes them up
        // as the scene starts.
        GameManager::addDeadCnt();
        GameManager::deadId = id;
        enter("DeadScene");
    }
    // Looked up afresh on each call, since entering the scene again replaces the controller. It is
    // dereferenced unchecked, so call it only after die().
    DeadController& dead() { return *world.findObjectOfType<DeadController>(); }
    TextReveal& reveal() { return *at<TextReveal>("Canvas/DeadText"); }
    // Share and title are tested as a pair: the result is true only if both match the second
    // argument, so (false, false) means that all three buttons are hidden.
    bool buttonsShown(bool retry, bool others) {
        return shown("Canvas/BtnRetry") == retry && shown("Canvas/BtnShare") == others &&
               shown("Canvas/BtnTitle") == others;
    }
    // An id missing from the table throws, which fails the test at once instead of comparing
    // against a blank row.
    const DeadEntity& row(const std::string& id) {
        for (const DeadEntity& d : GameManager::listDead)
            if (d.id == id) return d;
        throw std::runtime_error("no dead end " + id);
    }
};

TEST_F(DeadScene, ADeathWithoutAnIdRecordsAndShowsTheCommonDeadEnd) {
    die("");
    // The empty id is replaced before anything is recorded, so the flag is stored under
    // dead_common and none under the empty string.
    EXPECT_EQ(dead().deadId, "dead_common");
    EXPECT_TRUE(PrefUtils::loadDeadHave("dead_common"));
    EXPECT_FALSE(PrefUtils::loadDeadHave(""));
    EXPECT_EQ(label("Canvas/DeadText"), row("dead_common").explain);
    EXPECT_EQ(at<Image>("Canvas/Frame/DeadImage")->sprite, "Textures/Dead/dead_common");
    EXPECT_EQ(label("Canvas/NoText"), "");
    EXPECT_TRUE(buttonsShown(false, false));
    // Has to hold before back() is called, which is undefined on an empty list.
    ASSERT_FALSE(GameManager::logList.empty());
    EXPECT_EQ(GameManager::logList.back().type, "deadend");
    EXPECT_EQ(GameManager::logList.back().val01, "\n--- DEAD END ---\n");
}

TEST_F(DeadScene, TheSameDeadEndTwiceCountsTwoDeathsAndOneFlag) {
    die("dead_eyes");
    die("dead_eyes");
    // Each die() adds one to the count, while the flag for an id is simply set again. The id that
    // was never used stays unset.
    EXPECT_EQ(PrefUtils::loadDeadCnt(), 2);
    EXPECT_TRUE(PrefUtils::loadDeadHave("dead_eyes"));
    EXPECT_FALSE(PrefUtils::loadDeadHave("dead_peeled"));
}

TEST_F(DeadScene, AnUnknownIdGetsTheFixedReportAndKeepsThePicture) {
    die("dead_nowhere");
    // No row matches this id, so the text falls back to a constant and the image keeps the sprite
    // set in the scene file.
    EXPECT_EQ(label("Canvas/DeadText"), DeadController::UNKNOWN_DEAD_EXPLAIN);
    EXPECT_EQ(at<Image>("Canvas/Frame/DeadImage")->sprite, "Textures/Dead/dead_common") << "as authored";
}

TEST_F(DeadScene, TheRevealEndsWithTheNumberLineThenTheButtonsHalfASecondApart) {
    die("dead_peeled");
    EXPECT_LT(reveal().progress(), 1);
    // The extra 0.05 s puts each check just past its moment: the number line at 0.05 s after the
    // reveal, retry at 0.55 s, share and title at 1.05 s.
    driver.advance(reveal().duration + 0.05);
    EXPECT_EQ(label("Canvas/NoText"), "No 2 " + row("dead_peeled").title);
    EXPECT_TRUE(buttonsShown(false, false));
    driver.advance(0.5);
    EXPECT_TRUE(buttonsShown(true, false));
    driver.advance(0.5);
    EXPECT_TRUE(buttonsShown(true, true));
}

TEST_F(DeadScene, ATapDuringTheRevealCompletesItAndShowsEveryButtonATapAfterDoesNothing) {
    die("dead_rolled");
    driver.advance(1);
    click("Canvas/Window");
    EXPECT_GE(reveal().progress(), 1);
    EXPECT_TRUE(buttonsShown(true, true));

    // Dying again reloads the scene, so the reveal starts over and the same tap can be tried after
    // its end.
    die("dead_rolled");
    driver.advance(reveal().duration + 0.05);
    click("Canvas/Window");
    EXPECT_TRUE(buttonsShown(false, false)) << "the buttons keep their own pace";
    // This is 0.6 s after the reveal: past the first button's half second and short of the
    // second's full one.
    driver.advance(0.55);
    EXPECT_TRUE(buttonsShown(true, false));
}

TEST_F(DeadScene, TheFirstContinueExplainsTheMenuTheNextGoesStraightBack) {
    // Starts from zero so that the refill to LIFE_MAX can be seen.
    GameManager::playerPower = 0;
    die("dead_common");
    click("Canvas/Window");
    click("Canvas/BtnRetry");
    EXPECT_EQ(GameManager::playerPower, GameDefine::LIFE_MAX);
    EXPECT_EQ(GameManager::continueCnt, 1);
    // The flag is saved at the tap, before the scene changes; it is what sends the next continue
    // straight to the main scene.
    EXPECT_TRUE(PrefUtils::loadTips(PrefUtils::KEY_TIPS_OPTION_MENU));
    driver.advance(1.2);
    EXPECT_EQ(sceneName(), "ExplainMenuScene");
    EXPECT_EQ(label("Canvas/TextMsg"), LangUtils::Get(LangUtils::KEY::EXPLAIN_MENU_MSG));

    die("dead_common");
    click("Canvas/Window");
    click("Canvas/BtnRetry");
    click("Canvas/BtnRetry");
    EXPECT_EQ(GameManager::continueCnt, 2) << "a second tap within a second is ignored";
    world.registerScene("MainScene", [](World& w, Scene& s) {
        w.createObjectIn(s, "Stand-in");
        return true;
    });
    driver.advance(1.2);
    EXPECT_EQ(sceneName(), "MainScene");
}

TEST_F(DeadScene, ShareCapturesTheScreenThenOpensTheSheetASecondLater) {
    die("dead_minced");
    click("Canvas/Window");
    click("Canvas/BtnShare");
    // The capture is requested at the tap itself, while the share request follows between 0.9 and
    // 1.1 s later.
    ASSERT_EQ(platform.captures.size(), 1u);
    EXPECT_EQ(platform.captures[0].filename(), GameDefine::SHARE_IMAGE);
    driver.advance(0.9);
    EXPECT_TRUE(platform.share().requests.empty());
    driver.advance(0.2);
    ASSERT_EQ(platform.share().requests.size(), 1u);
    const ShareRequest& request = platform.share().requests[0];
    EXPECT_EQ(request.text, "DEAD END. NO=" + row("dead_minced").no + " " + row("dead_minced").title + "\n\n" +
                                std::string(GameDefine::URL_HP) + "\n\n");
    // The link field carries the hashtag text; the web address travels inside the message text.
    EXPECT_EQ(request.link, LangUtils::Get(LangUtils::KEY::APP_HASHTAG));
    EXPECT_EQ(request.image, DeadController::imagePath(std::string(GameDefine::SHARE_IMAGE)));
}

TEST_F(DeadScene, WhereThereIsNoShareSheetANoticeSaysWhereThePictureWasSaved) {
    struct Case {
        const char* what;
        ShareReceipt receipt;
        bool shown;
        bool mentionsClipboard;
    };
    const std::filesystem::path saved = "/data/corvane/share/share-1.png";
    const Case cases[] = {
        {"the desktop saved the picture and copied the text", {saved, std::nullopt, true}, true, true},
        {"the picture saved, the clipboard out of reach", {saved, std::nullopt, false}, true, false},
        {"the platform's own sheet took the share", {}, false, false},
    };
    for (const Case& c : cases) {
        // Set before the tap, because the fake share service returns this receipt when the sheet
        // opens a second later.
        platform.share().receipt = c.receipt;
        die("dead_minced");
        click("Canvas/Window");
        click("Canvas/BtnShare");
        driver.advance(1.1);
        GameObject* notice = world.find("Canvas/ShareNotice");
        EXPECT_EQ(notice != nullptr, c.shown) << c.what;
        if (!notice) continue;
        // A reference into the notice's own component: it must not be used after the advance
        // below, by which time the notice is destroyed.
        const std::string& text = notice->findChild("Text")->getComponent<Text>()->text;
        EXPECT_NE(text.find(saved.string()), std::string::npos) << c.what << ": " << text;
        // Compares two booleans, so the copied message has to be present in the first case and
        // absent in the second.
        EXPECT_EQ(text.find(LangUtils::Get(LangUtils::KEY::SHARE_MSG_COPIED)) != std::string::npos, c.mentionsClipboard)
            << c.what;
        driver.advance(6);
        EXPECT_EQ(world.find("Canvas/ShareNotice"), nullptr) << c.what << ": the notice goes after a while";
    }
}

TEST_F(DeadScene, TitleFadesForTwoSeconds) {
    die("dead_stabbed");
    click("Canvas/Window");
    click("Canvas/BtnTitle");
    // 1.9 s and then 2.1 s bracket the two-second fade.
    driver.advance(1.9);
    EXPECT_EQ(sceneName(), "DeadScene");
    driver.advance(0.2);
    EXPECT_EQ(sceneName(), "TitleScene");
}

}  // namespace
}  // namespace corvane
