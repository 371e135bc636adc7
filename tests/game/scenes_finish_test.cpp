// The finish scene as shipped, on the fixed clock: the flags saved before anything shows, the
// shell that comes out of the box in the colour saved for the last item (or the first shell's),
// the share capture taken only once a frame without the buttons is drawn, and the first return to
// the title through the review screen.
#include <gtest/gtest.h>

#include "engine/resources/Resources.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/scenes/FinishController.hpp"
#include "scenes_fixture.hpp"

namespace corvane {
namespace {

class FinishScene : public ShippedScenesTest {
protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        for (const char* stand : {"TitleScene", "ReviewScene"})
            world.registerScene(stand, [stand](World& w, Scene& s) {
                w.createObjectIn(s, std::string(stand) + " stand-in");
                return true;
            });
        startUp();
    }
    Image& shell() { return *at<Image>("Canvas/Shell/ImgShell"); }
    bool buttonsShown() { return shown("Canvas/BtnTitle") && shown("Canvas/BtnShare"); }
    // From the start to the buttons: box opens at 2 s, the 3 s reveal, then 2 + 1 + 0.5 + 1 + 1 +
    // 1.4 (the swing) + 1 s.
    static constexpr double BUTTONS_AT = 12.9;
};

TEST_F(FinishScene, TheGameIsClearedAndTheDiaryOpenBeforeAnythingShows) {
    enter("FinishScene");
    EXPECT_TRUE(PrefUtils::loadGameClear());
    EXPECT_TRUE(PrefUtils::loadPrivateOpen());
    EXPECT_FALSE(shown("Canvas/TextThankyou"));
    EXPECT_TRUE(shown("Canvas/Box/Close"));
    EXPECT_FALSE(shown("Canvas/Box/Open"));
    EXPECT_FALSE(buttonsShown());
    driver.advance(2.05);
    EXPECT_TRUE(shown("Canvas/Box/Open"));
    EXPECT_TRUE(shown("Canvas/TextThankyou"));
    EXPECT_EQ(label("Canvas/BtnTitle"), "Title");
}

TEST_F(FinishScene, TheShellComesOutInTheColourSavedForIt) {
    struct Case {
        const char* lastItem;
        const char* savedColour;  // for the last item, or for "shell01" when none is saved
        const char* picture;
        Color colour;
    };
    for (const Case c : {Case{"", "", "Textures/Item/shell01_color", Color::white()},
                         Case{"", "red", "Textures/Item/shell01_color", GameManager::colorConverter("red")},
                         Case{"shell07", "blue", "Textures/Item/shell07_color", *Color::parseHex("#204BFFFF")},
                         // an id that names no item keeps its colour on the first shell's picture
                         Case{"gone", "blue", "Textures/Item/shell01_color", *Color::parseHex("#204BFFFF")}}) {
        SCOPED_TRACE(std::string("last item '") + c.lastItem + "'");
        PrefUtils::saveLastItemSave(c.lastItem);
        PrefUtils::saveItemSaveColor(*c.lastItem ? c.lastItem : "shell01", c.savedColour);
        enter("FinishScene");
        driver.advance(5.1);
        EXPECT_EQ(shell().sprite, c.picture) << "set when the message is whole";
        EXPECT_TRUE(Resources::instance().exists(shell().sprite, ResourceKind::Image)) << "a picture the content has";
        EXPECT_FLOAT_EQ(shell().color().a, 0);
        driver.advance(3.05);  // out of the box, in white
        EXPECT_EQ(shell().color(), Color::white());
        EXPECT_NEAR(alpha("Canvas/Shell"), 1, 1e-4);
        EXPECT_NEAR(alpha("Canvas/Box"), 0, 1e-4);
        driver.advance(1.5);
        EXPECT_EQ(shell().color(), c.colour);
        driver.advance(BUTTONS_AT - 9.65 - 0.2);
        EXPECT_FALSE(buttonsShown()) << "not during the swing";
        driver.advance(0.3);
        EXPECT_TRUE(buttonsShown());
        EXPECT_NEAR(object("Canvas/Shell")->transform().localEulerAngles().z, 0, 1e-3) << "the swing is over";
    }
}

TEST_F(FinishScene, TheShareCaptureIsTakenFromAFrameWithoutTheButtons) {
    int hiddenAt = -1;
    bool buttonsInCapture = true;
    int capturedAt = -1;
    platform.screenCapture().setWriter([&](const std::filesystem::path&) {
        buttonsInCapture = shown("Canvas/BtnTitle") || shown("Canvas/BtnShare");
        capturedAt = static_cast<int>(world.time().frameCount);
        return true;
    });
    enter("FinishScene");
    driver.advance(BUTTONS_AT + 0.2);
    ASSERT_TRUE(buttonsShown());
    click("Canvas/BtnShare");
    hiddenAt = static_cast<int>(world.time().frameCount);
    EXPECT_FALSE(buttonsShown());
    EXPECT_EQ(capturedAt, -1) << "not from the frame that still shows them";
    driver.frames(1);
    EXPECT_GT(capturedAt, hiddenAt);
    EXPECT_FALSE(buttonsInCapture);
    EXPECT_TRUE(platform.share().requests.empty());
    driver.advance(1.05);
    EXPECT_TRUE(buttonsShown());
    ASSERT_EQ(platform.share().requests.size(), 1u);
    const ShareRequest& sent = platform.share().requests[0];
    EXPECT_EQ(sent.text, "GAME CLEAR\n\n" + std::string(GameDefine::URL_HP) + "\n\n");
    ASSERT_TRUE(sent.image.has_value());
    EXPECT_EQ(sent.image->filename(), GameDefine::SHARE_THANKYOU);
}

TEST_F(FinishScene, OnlyTheFirstReturnToTheTitleGoesThroughTheReviewScreen) {
    for (const char* expected : {"ReviewScene", "TitleScene", "TitleScene"}) {
        SCOPED_TRACE(std::string("expecting ") + expected);
        GameManager::fromGameClearFlg = false;
        enter("FinishScene");
        driver.advance(BUTTONS_AT + 0.2);
        click("Canvas/BtnTitle");
        click("Canvas/BtnTitle");  // a second tap inside the guard goes nowhere else
        EXPECT_TRUE(GameManager::fromGameClearFlg);
        driver.advance(4.5);
        EXPECT_EQ(sceneName(), expected);
    }
}

}  // namespace
}  // namespace corvane
