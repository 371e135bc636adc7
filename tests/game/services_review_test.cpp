// The review screen on the fixed clock: when the close button appears on each platform, the
// picture's fade, the in-app review request, and the close and store-page handlers.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/FixedStepDriver.hpp"
#include "engine/platform/testing/TestPlatform.hpp"
#include "game/core/GameDefine.hpp"
#include "game/front/GameStateReset.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/services/ReviewController.hpp"
#include "game/util/FadeManager.hpp"

namespace corvane {
namespace {

// Fixture that runs the review screen with no device: a fake platform, a world holding two small
// scenes, and a driver that steps the world by fixed frames. A test sets up the platform, calls
// open(), then counts frames or seconds. The driver is built from the world, so the world must
// stay declared before it. TearDown runs while these members are still alive.
class ServicesReview : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::install(&platform);
        LangUtils::sDictionary = {{"REVIEW_BTN_OK", "Rate it"}, {"REVIEW_BTN_CLOSE", "Close"}};
        LangUtils::fontGirl = "Fonts/cute-for-test";
        // Each load runs build() again and points controller at the newest screen. Until the first
        // load it is null, which the curtain test uses to tell when the scene has arrived.
        world.registerScene("ReviewScene", [this](World& w, Scene& s) {
            build(w, s);
            return true;
        });
        world.registerScene("TitleScene", [this](World& w, Scene& s) {
            ++titleLoads;
            w.createObjectIn(s, "Title");
            return true;
        });
        GameObject* manager = world.createObject("Manager");
        // The fade manager has to outlive the scene changes it drives, so its object is kept
        // across loads and one instance serves a whole test.
        world.keepAcrossLoads(manager);
        manager->addComponent<FadeManager>();
    }
    void TearDown() override {
        resetGameState();
        Platform::install(nullptr);
    }
    // The label is read even while its button is hidden, as OK is throughout the schedule test.
    static const Text& label(const Ref<Button>& button) {
        return *button->gameObject().getComponentInChildren<Text>(true);
    }

    void build(World& w, Scene& s) {
        GameObject* root = w.createObjectIn(s, "Canvas");
        auto button = [&](const char* name) {
            GameObject* go = w.createObject(name, root);
            w.createObject("Label", go)->addComponent<Text>();
            return go->addComponent<Button>();
        };
        // The fields are filled in only after the component is attached, so the controller must
        // not use them before its first frame. open() runs that frame once the whole scene is
        // built.
        controller = w.createObject("Controller", root)->addComponent<ReviewController>();
        controller->textMsg = w.createObject("Msg", root)->addComponent<Text>();
        controller->image = w.createObject("Picture", root)->addComponent<Image>();
        controller->okButton = button("Ok");
        controller->cancelButton = button("Close");
        // Starting with text in the message lets the schedule test prove that the controller
        // clears it.
        controller->textMsg->text = "left over";
    }
    // The platform name is set before the load, so the controller sees it from its first frame. A
    // failed ASSERT here leaves only this helper, not the test that called it.
    void open(const char* platformName) {
        platform.device().platform = platformName;
        ASSERT_TRUE(world.loadSceneNow("ReviewScene"));
        driver.frames(1);
    }
    bool closeShown() const { return controller->cancelButton->gameObject().activeSelf(); }
    // Frames after the screen's first frame until the close button shows.
    int framesUntilClose(int limit = 600) {
        // A frame is stepped before each check, so the count starts at 1 and excludes the frame
        // run by open(). If the button never shows, the result is -1, which matches no expected
        // frame count.
        for (int i = 1; i <= limit; ++i) {
            driver.frames(1);
            if (closeShown()) return i;
        }
        return -1;
    }

    TestPlatform platform;
    World world;
    FixedStepDriver driver{world};
    ReviewController* controller = nullptr;
    int titleLoads = 0;
};

// The four cases separate platform from review service: Android waits 3 s with or without the
// service, the iPhone has it but makes no request, and Linux waits only 1.5 s.
TEST_F(ServicesReview, CloseAppearsOnScheduleAndThePictureFadesIn) {
    struct Case {
        const char* platform;
        bool reviewAvailable;
        double closeAfter;
        int reviewRequests;
    } cases[] = {
        {"Android", true, 3.0, 1},
        {"Android", false, 3.0, 0},  // no review service: the step is skipped, the wait is not
        {"IPhonePlayer", true, 3.0, 0},
        {"Linux", false, 1.5, 0},
    };
    for (const Case& c : cases) {
        platform.review().available = c.reviewAvailable;
        // One fake platform serves all four cases, so its counters go back to zero before each
        // load. Otherwise the request from the first Android case would count against the next
        // ones.
        platform.review().requests = platform.review().launches = 0;
        open(c.platform);
        EXPECT_EQ(controller->textMsg->text, "") << c.platform;
        EXPECT_EQ(controller->textMsg->font, "Fonts/cute-for-test");
        EXPECT_EQ(label(controller->okButton).text, "Rate it");
        EXPECT_EQ(label(controller->cancelButton).text, "Close");
        EXPECT_EQ(label(controller->cancelButton).font, "Fonts/cute-for-test");
        EXPECT_FALSE(controller->okButton->gameObject().activeSelf()) << c.platform;
        EXPECT_FLOAT_EQ(controller->image->color().a, 0) << c.platform;

        // The match is exact to the frame: framesFor turns the seconds into steps of the same
        // fixed clock, so a button one frame early or late fails.
        EXPECT_EQ(framesUntilClose(), driver.framesFor(c.closeAfter)) << c.platform;
        EXPECT_EQ(platform.review().requests, c.reviewRequests) << c.platform;
        EXPECT_EQ(platform.review().launches, c.reviewRequests) << c.platform;
        // The picture is still almost clear at the frame the button shows, so its fade begins
        // there and not when the screen opens. One second later it is partly visible, and after
        // two it is opaque.
        EXPECT_LT(controller->image->color().a, 0.1f) << c.platform;
        driver.advance(1.0);
        EXPECT_GT(controller->image->color().a, 0.1f) << c.platform;
        EXPECT_LT(controller->image->color().a, 1.0f) << c.platform;
        driver.advance(1.0);
        EXPECT_FLOAT_EQ(controller->image->color().a, 1) << c.platform << ": 2 s of fade";
        EXPECT_FALSE(controller->okButton->gameObject().activeSelf()) << c.platform << ": OK stays hidden";
    }
}

TEST_F(ServicesReview, CloseWaitsForTheFadeIntoTheScreenAndItsTapFadesToTheTitle) {
    // As from the finish: 2 s to black, the screen, 2 s back; the close wait (1.5 s) ends earlier.
    platform.device().platform = "Linux";
    FadeManager& fader = *FadeManager::Instance();
    fader.LoadScene("ReviewScene", 2.0f);
    // The screen is built only once the fade to black is over. The limit of 600 frames keeps a
    // load that never happens from hanging the test.
    for (int i = 0; i < 600 && !controller; ++i) driver.frames(1);
    ASSERT_NE(controller, nullptr);
    // 1.6 s is past the 1.5 s wait of this platform but short of the 2 s fade back, so only the
    // running fade can still be holding the button.
    driver.advance(1.6);
    EXPECT_TRUE(fader.isFading);
    EXPECT_FALSE(closeShown()) << "not under the curtain";
    for (int i = 0; i < 60 && fader.isFading; ++i) driver.frames(1);
    ASSERT_FALSE(fader.isFading);
    // The controller gets one more frame in which to notice that the fade has ended and show the
    // button.
    driver.frames(1);
    ASSERT_TRUE(closeShown());
    EXPECT_LT(controller->image->color().a, 0.05f) << "the picture fades in after the button shows";
    controller->cancelButton->onClick.emit();
    // The title's own transition runs whole: the curtain is seen to close before the title comes.
    float darkest = 0;
    // Each frame up to the title's load must still be fading, and the highest alpha seen is kept.
    // A jump straight to the title would leave darkest low. The 60 s limit ends the loop if the
    // title never loads.
    while (titleLoads == 0) {
        driver.frames(1);
        ASSERT_TRUE(fader.isFading);
        darkest = std::max(darkest, fader.fadeAlpha);
        if (world.time().unscaledTime > 60) break;
    }
    EXPECT_EQ(titleLoads, 1);
    EXPECT_GT(darkest, 0.9f);
}

// The ticket is requested once and fails, so there is nothing to launch. The button still comes at
// 3 s, as it does when the request succeeds.
TEST_F(ServicesReview, AFailedReviewTicketLaunchesNothingAndTheScreenGoesOn) {
    platform.review().requestSucceeds = false;
    open("Android");
    EXPECT_EQ(framesUntilClose(), driver.framesFor(3.0));
    EXPECT_EQ(platform.review().requests, 1);
    EXPECT_EQ(platform.review().launches, 0);
}

TEST_F(ServicesReview, CloseReturnsToTheTitleAndASecondTapWithinTwoSecondsIsIgnored) {
    open("Linux");
    controller->cancelButton->onClick.emit();
    driver.advance(1.0);
    // The second tap comes 1 s after the first. Another 4 s then run, so that a second load, had
    // one started, would show up in titleLoads.
    controller->goTitle();
    driver.advance(4.0);
    EXPECT_EQ(titleLoads, 1);
    EXPECT_TRUE(world.isSceneLoaded("TitleScene"));
}

TEST_F(ServicesReview, OkOpensTheStorePageOnce) {
    open("Linux");
    // OK is hidden but its handler is still wired. The click and the direct call to goReview()
    // must together open a single address, so the list is compared whole.
    controller->okButton->onClick.emit();
    controller->goReview();
    EXPECT_EQ(platform.urls().opened, std::vector<std::string>{std::string(GameDefine::URL_APP)});
}

}  // namespace
}  // namespace corvane
