// Every way out of the main scene with its fade time, the long reload through the pass-through
// fade scene, and the overlay scenes on top that hand the room taps back when they close.
#include <gtest/gtest.h>

#include "game/scenes/FadeController.hpp"
#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

// Each test starts from a running main scene already past its opening, asks the controller to
// leave, reload or open something on top, and then looks at which scenes are loaded. Time moves
// only when the driver is told to advance, so scene changes can be checked just before and just
// after they fall due. Once the main scene has been replaced, its controller has to be looked up
// or started again.
class SceneExitsTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        startPastOpening();
    }
};

TEST_F(SceneExitsTest, EachExitLoadsItsSceneAfterItsFade) {
    struct Case {
        const char* scene;
        double fade;
        std::function<void(MainController&)> leave;
    };
    const Case cases[] = {
        {"TitleScene", 1, [](MainController& m) { m.goTitleScene(); }},
        {"FinishScene", 3, [](MainController& m) { m.goFinishScene(); }},
        {"EndingScene", 0.5, [](MainController& m) { m.goEndrollScene(); }},
        {"MessageScene", 0.5, [](MainController& m) { m.goMessageScene(); }},
        {"StoryScene", 0, [](MainController& m) { m.goStoryScene(); }},
        {"DayScene", 2, [](MainController& m) { m.goDayScene(2, SceneHandOver::DayType::Title); }},
        {"DeadScene", 0.5, [](MainController& m) { m.goDeadScene("dead_x"); }},
        {"DeadScene", 0.5, [](MainController& m) { m.goDeadSceneByStopDraw(); }},
        {"MainScene", 1, [](MainController& m) { m.reloadMainScene(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.fade));
        // The exit of the previous case has replaced the scene, so every case starts a new one.
        startMain();
        MainController& leaving = *mc;
        // Pausing first gives the time check below its meaning, as an unpaused scene would run at
        // scale 1 anyway.
        leaving.pause();
        c.leave(leaving);
        EXPECT_EQ(world.time().timeScale, 1) << "every exit restores time";
        // Taps are off at once, before any time passes, so the room cannot be tapped during the
        // fade.
        EXPECT_FALSE(leaving.touchPanel->gameObject().activeSelf());
        // With a fade of 1 s, the old controller must still exist at 0.95 s and the new scene must
        // be loaded at 1.05 s. A fade of 0 has no moment before the change to look at.
        if (c.fade > 0) {
            driver.advance(c.fade - 0.05);
            EXPECT_NE(world.findObjectOfType<MainController>(), nullptr) << "still fading out";
        }
        driver.advance(0.1);
        EXPECT_TRUE(world.isSceneLoaded(c.scene));
        // A reload brings a new controller with it, so its absence can be expected just for the
        // other scenes.
        if (std::string(c.scene) != "MainScene") {
            EXPECT_EQ(world.findObjectOfType<MainController>(), nullptr);
        }
        // Leaves time for a fade-in of the same length to end before the next case begins.
        driver.advance(c.fade + 0.1);
    }
}

TEST_F(SceneExitsTest, TheLongReloadPassesThroughTheFadeSceneAndComesBackFresh) {
    world.registerScene("FadeScene", [](World& w, Scene& s) {
        w.createObjectIn(s, "Fade")->addComponent<FadeController>();
        return true;
    });
    // Marks the old scene's flags, so the last check can tell a rebuilt scene from one that was
    // kept.
    mc->sceneFlagManager->setFlag("seen", true);
    mc->reloadMainSceneLong();
    driver.advance(1.05);
    EXPECT_TRUE(world.isSceneLoaded("FadeScene")) << "the main scene fades out over 1 s";
    driver.advance(1.9);
    EXPECT_TRUE(world.isSceneLoaded("FadeScene")) << "a second of waiting, then a fade of 1 s";
    EXPECT_EQ(FadeController::goSceneName(), "") << "the pass consumed its destination";
    // The steps add up to 1.05 + 1.9 = 2.95 s, just short of the 3 s the whole pass takes, and
    // this one carries the clock to 3.15 s.
    driver.advance(0.2);
    ASSERT_TRUE(world.isSceneLoaded("MainScene"));
    // mc still refers to the controller of the scene that was left, so the new one is looked up in
    // the world.
    MainController* fresh = world.findObjectOfType<MainController>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->sceneFlagManager->getFlag("seen"));
}

TEST_F(SceneExitsTest, ClosingAnOverlaySceneHandsTheRoomTapsBack) {
    for (const char* overlay : {"MobileScene", "GallaryScene", "LogScene"}) {
        SCOPED_TRACE(overlay);
        // Checked on every pass, since a panel left off by the previous overlay would make the
        // next check for it being off meaningless.
        ASSERT_TRUE(mc->touchPanel->gameObject().activeSelf());
        if (std::string(overlay) == "MobileScene")
            mc->goWikiSceneCloseShow();
        else if (std::string(overlay) == "GallaryScene")
            mc->goGallaryScene();
        else
            mc->goLogScene();
        driver.frames(1);
        EXPECT_TRUE(world.isSceneLoaded(overlay));
        EXPECT_TRUE(world.isSceneLoaded("MainScene")) << "opened on top";
        EXPECT_FALSE(mc->touchPanel->gameObject().activeSelf());
        // The overlay is unloaded through the world, not through the controller, so the controller
        // has to notice the closing by itself within the next frame.
        world.unloadScene(overlay);
        driver.frames(1);
        EXPECT_TRUE(mc->touchPanel->gameObject().activeSelf());
    }
    mc->addScene("LogScene", true);
    driver.frames(1);
    EXPECT_TRUE(mc->touchPanel->gameObject().activeSelf()) << "the form that keeps taps on";
}

TEST_F(SceneExitsTest, TheOptionPanelStopsTimeUntilItCloses) {
    mc->showSettingDialog();
    // No frame is run in between: stopping and restoring time both take effect within the call.
    EXPECT_EQ(world.time().timeScale, 0);
    mc->closeSettingDialog();
    EXPECT_EQ(world.time().timeScale, 1);
}

}  // namespace
}  // namespace corvane
