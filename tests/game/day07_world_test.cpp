// The day-7 worlds as shipped, on the fixed clock: the girls who come closer while the
// player hesitates over a drawing, and the finish world where the black girl stands and the shell's
// colour floods back through the mask.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/FixedStepDriver.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/render/SpriteMesh.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/GirlWorldDay07.hpp"
#include "game/events/GirlWorldDay07_Finish.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane {
namespace {

// Runs the shipped day-7 world templates on a fixed-step clock and checks what their methods
// change. SetUp installs a preference store and the content root before any template is
// instantiated, and each test then loads its world through load(), which activates it and runs one
// frame. From there a test calls the world's own methods, advances the driver and reads the result
// from ScenarioDirector's static picture info, from which child objects are active, or from the
// mask's cutoff.
class Day07WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::install(&store);
        Resources::instance().setContentRoot(std::filesystem::path(CORVANE_SOURCE_DIR) / "content");
        world = std::make_unique<World>();
        driver = std::make_unique<FixedStepDriver>(*world);
    }
    void TearDown() override {
        // The picture info is static, so what one test leaves there would otherwise carry into the
        // next.
        ScenarioDirector::reset();
        // The store was installed by address and is a member of this fixture, so it has to be
        // uninstalled before the fixture is destroyed.
        PreferenceStore::install(nullptr);
    }

    // The shipped world `id`, loaded and started as the main scene would.
    template <class W>
    W& load(const char* id) {
        GameObject* go = instantiate(*world, std::string("Templates/Worlds/") + id);
        EXPECT_NE(go, nullptr);
        auto* w = go ? go->getComponent<W>() : nullptr;
        // A reference has to be returned, so a missing template or a wrong component type ends the
        // test here with an exception; the EXPECT above only records a failure and goes on.
        if (!w) throw std::runtime_error(std::string(id) + " carries another world");
        go->setActive(true);
        driver->frames(1);
        return *w;
    }
    GirlWorldDay07& loadDeadWorld() { return load<GirlWorldDay07>("GirlWorld07_dead"); }
    GirlWorldDay07_Finish& loadFinishWorld() {
        GirlWorldDay07_Finish& w = load<GirlWorldDay07_Finish>("GirlWorld07_finish");
        EXPECT_TRUE(w.girl && w.back && w.colorMask && w.colorBack) << "the template names every piece";
        return w;
    }
    // Names of active looks are joined with "+", so two looks shown at once give "Close+Clear",
    // which fails a comparison with a single name.
    static std::string shownLook(const GirlWorldDay07& w) {
        std::string shown;
        for (const char* look : {"Close", "Clear", "Eye"})
            if (w.girls->findChild(look)->activeSelf()) shown += shown.empty() ? look : std::string("+") + look;
        return shown;
    }

    // Members are destroyed in reverse order: the driver goes before the world it was built on,
    // and the world before the store.
    PreferenceStore store;
    std::unique_ptr<World> world;
    std::unique_ptr<FixedStepDriver> driver;
};

TEST_F(Day07WorldTest, ATurnEndedFindsTheGirlsWhereTheHesitationLeftThem) {
    struct Case {
        double watched;
        const char* state;
        const char* look;
    };
    // The times fall on either side of two changes: by 12 s the state is "Appear" with the look
    // Clear, and by 16 s the state is empty again while the look has moved on to Eye.
    for (const Case c : {Case{5, "", "Close"}, Case{12, "Appear", "Clear"}, Case{16, "", "Eye"}}) {
        SCOPED_TRACE("turn ended after " + std::to_string(c.watched) + " s");
        world = std::make_unique<World>();
        driver = std::make_unique<FixedStepDriver>(*world);
        GirlWorldDay07& w = loadDeadWorld();
        EXPECT_EQ(shownLook(w), "Close");
        ScenarioDirector::startPicutureBattle();
        w.drawStart();
        driver->advance(c.watched);
        w.drawEnd();
        EXPECT_EQ(ScenarioDirector::currentPictureInfo->state, c.state);
        EXPECT_EQ(shownLook(w), c.look);
        // Another 20 s runs past both changes even in the first case (5 + 20 = 25 s), so a
        // sequence still running after drawEnd would show here.
        driver->advance(20);
        EXPECT_EQ(ScenarioDirector::currentPictureInfo->state, c.state) << "the turn's end stopped them";
        EXPECT_EQ(shownLook(w), c.look);
    }
}

TEST_F(Day07WorldTest, EveryBattleStartsTheAppearanceAfresh) {
    GirlWorldDay07& w = loadDeadWorld();
    ScenarioDirector::startPicutureBattle();
    w.drawStart();
    driver->advance(8);
    w.drawStart();  // a second battle before the first one's girls came out
    driver->advance(8);
    EXPECT_EQ(ScenarioDirector::currentPictureInfo->state, "") << "counted from the second start";
    // This is 10.5 s after the second start but 18.5 s after the first. A count kept from the
    // first start would already have passed "Appear", since at 16 s the state is empty again.
    driver->advance(2.5);
    EXPECT_EQ(ScenarioDirector::currentPictureInfo->state, "Appear");
}

TEST_F(Day07WorldTest, TheBlackGirlAndTheBlackBackTakeTurns) {
    GirlWorldDay07_Finish& w = loadFinishWorld();
    w.applyBlackBack();
    EXPECT_FALSE(w.girl->gameObject().activeSelf());
    EXPECT_TRUE(w.back->activeSelf());
    w.applyBlackGirl();
    EXPECT_TRUE(w.girl->gameObject().activeSelf());
    EXPECT_FALSE(w.back->activeSelf());
    const auto* head = w.girl->gameObject().findChild("Head")->getComponent<SpriteMesh>();
    EXPECT_EQ(head->color(), w.girl->colorBlack) << "she is black all over";
}

TEST_F(Day07WorldTest, TheShellColourFloodsBackOverAboutAHundredFrames) {
    PrefUtils::saveLastItemSave("shell02");
    PrefUtils::saveItemSaveColor("shell02", "blue");
    GirlWorldDay07_Finish& w = loadFinishWorld();
    EXPECT_FLOAT_EQ(w.colorMask->alphaCutoff, 1) << "the colour starts hidden";
    w.showShellColorBack();
    EXPECT_EQ(w.colorBack->color(), GameManager::colorConverter("blue"));
    EXPECT_FLOAT_EQ(w.colorMask->alphaCutoff, 0.99f) << "from fully closed, the first step at once";
    // 45 steps of 0.01 take the cutoff from 0.99 to 0.54; the tolerance allows for one step more
    // or less.
    driver->frames(45);
    EXPECT_NEAR(w.colorMask->alphaCutoff, 0.54f, 0.011f) << "one step a frame";
    // After 105 frames an unbounded run would have reached 0.99 - 1.05 = -0.06, so the two bounds
    // below show that the steps end by themselves.
    driver->frames(60);
    EXPECT_LT(w.colorMask->alphaCutoff, 0.1f);
    EXPECT_GT(w.colorMask->alphaCutoff, 0.085f) << "it stops just below a tenth";
}

TEST_F(Day07WorldTest, WithoutASavedShellTheColourIsThatSavedForTheFirstShell) {
    struct Case {
        const char* shell01Colour;
        Color expected;
    };
    for (const Case c : {Case{"", Color::white()}, Case{"red", GameManager::colorConverter("red")}}) {
        SCOPED_TRACE(std::string("shell01 saved as '") + c.shell01Colour + "'");
        // An empty last item makes the world fall back to the colour saved for shell01, and an
        // empty colour there gives white.
        PrefUtils::saveLastItemSave("");
        PrefUtils::saveItemSaveColor("shell01", c.shell01Colour);
        GirlWorldDay07_Finish& w = loadFinishWorld();
        w.showShellColorSoon();
        EXPECT_EQ(w.colorBack->color(), c.expected);
        EXPECT_FLOAT_EQ(w.colorMask->alphaCutoff, 0) << "all at once";
    }
}

}  // namespace
}  // namespace corvane
