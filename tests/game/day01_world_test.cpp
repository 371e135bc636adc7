// The day-1 picture world as shipped: its template, the pieces it shows in each round, and the
// anger timer on the fixed clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/FixedStepDriver.hpp"
#include "engine/physics/QuadCollider.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/GirlWorldDay01.hpp"

namespace corvane {
namespace {

// Loads the shipped day-1 world for a chosen round and checks it without the main scene: first
// that the template holds the expected pieces, then what is shown at the start, then the anger
// timer. The round goes into the preference store before the world is built, since the world
// chooses its pieces by it. Time counts for the timer only through watch(), which steps the clock
// and then calls the world's update by hand, and drawStart() and drawEnd() mark the player's
// turns.
class Day01WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::install(&store);
        Resources::instance().setContentRoot(std::filesystem::path(CORVANE_SOURCE_DIR) / "content");
    }
    // The store is a member of the fixture, so it is uninstalled here before it is destroyed;
    // otherwise the global pointer would outlive it.
    void TearDown() override { PreferenceStore::install(nullptr); }

    // The shipped world in `round`, loaded and started as the main scene would.
    GirlWorldDay01& loadWorld(int round) {
        PrefUtils::saveRound(round);
        // Destroys the world of an earlier call, so a reference returned by that call must not be
        // used after this one.
        world = std::make_unique<World>();
        driver = std::make_unique<FixedStepDriver>(*world);
        GameObject* go = instantiate(*world, "Templates/Worlds/GirlWorld01");
        EXPECT_NE(go, nullptr);
        auto* w = go ? go->getComponent<GirlWorldDay01>() : nullptr;
        // The method returns a reference and has none to give here. EXPECT_NE above only records a
        // failure and goes on, so the throw is what ends the test.
        if (!w) throw std::runtime_error("no day-1 world");
        go->setActive(true);
        driver->frames(1);
        return *w;
    }
    // Frames of watching: the main scene drives the world only while the player watches.
    void watch(GirlWorldDay01& w, double seconds) {
        // The frame comes first and the world's update after it, once per frame; stepping the
        // driver alone would not count as watching.
        for (int i = 0; i < driver->framesFor(seconds); ++i) {
            driver->frames(1);
            w.updateMainThread();
        }
    }

    PreferenceStore store;
    std::unique_ptr<World> world;
    std::unique_ptr<FixedStepDriver> driver;
};

TEST_F(Day01WorldTest, TemplateNamesEveryPieceTheHandlersUse) {
    GirlWorldDay01& w = loadWorld(1);
    for (const Ref<GameObject>* piece :
         {&w.HitBack, &w.HitGirlHand, &w.HitGirlHead, &w.HitknifeHand, &w.HitknifeHandFar, &w.HitDesk, &w.chair,
          &w.table, &w.apple_girl, &w.door, &w.colorRedBack})
        EXPECT_TRUE(piece->get() != nullptr);
    EXPECT_TRUE(w.spotLight && w.eyeLight);
    ASSERT_TRUE(w.girl);
    GameObject& root = w.gameObject();
    EXPECT_NE(root.findChild("PlaceHand"), nullptr);
    EXPECT_NE(root.findChild("BlackPicture"), nullptr);
    for (GameObject* hit : {w.HitGirlHand.get(), w.HitGirlHead.get(), w.HitBack.get(), w.HitDesk.get()})
        EXPECT_NE(hit->getComponent<QuadCollider>(), nullptr) << hit->name() << " must take drops";
    Animator* animator = w.girl->gameObject().getComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    for (const char* state : {"Welcome", "Force", "KnifeHand", "Wait"}) {
        // play() reports whether the state was found, and the name is read back with no frame
        // between, so the switch has to be immediate.
        EXPECT_TRUE(animator->play(state)) << state;
        EXPECT_EQ(animator->currentState(), state);
    }
}

TEST_F(Day01WorldTest, EffectTemplatesHoldThePartsTheHandlersShow) {
    world = std::make_unique<World>();
    struct Case {
        const char* path;
        std::vector<std::string> children;
    };
    for (const Case& c : {Case{"Templates/Effects/Kawamuki", {}}, Case{"Templates/Effects/EyeDrop", {"right", "left"}},
                          Case{"Templates/Effects/Mijin", {"Cut1", "Cut2", "Cut3", "Cut4", "Cut5"}}}) {
        GameObject* effect = instantiate(*world, c.path);
        ASSERT_NE(effect, nullptr) << c.path;
        EXPECT_FALSE(effect->activeSelf()) << c.path << " starts hidden";
        std::vector<std::string> names;
        for (GameObject* child : effect->children()) names.push_back(child->name());
        // Comparing whole vectors fixes the number and the order of the children as well as their
        // names; the empty list for Kawamuki means it may have none.
        EXPECT_EQ(names, c.children) << c.path;
    }
}

TEST_F(Day01WorldTest, StartShowsThePiecesOfTheRound) {
    struct Case {
        int round;
        bool knifeHands, table, back;
    };
    for (const Case c : {Case{1, false, false, true}, Case{2, true, true, false}, Case{3, true, true, false}}) {
        GirlWorldDay01& w = loadWorld(c.round);
        SCOPED_TRACE("round " + std::to_string(c.round));
        EXPECT_EQ(w.HitknifeHand->activeSelf(), c.knifeHands);
        EXPECT_EQ(w.HitknifeHandFar->activeSelf(), c.knifeHands);
        EXPECT_EQ(w.table->activeSelf(), c.table);
        EXPECT_EQ(w.HitBack->activeSelf(), c.back);
        EXPECT_FALSE(w.chair->activeSelf());
        EXPECT_FALSE(w.colorRedBack->activeSelf());
        EXPECT_FALSE(w.apple_girl->activeSelf());
        EXPECT_FALSE(w.eyeLight->enabled());
    }
}

TEST_F(Day01WorldTest, AngerTimerEndsOnlyTheFirstTurnOfARoundOneBattle) {
    GirlWorldDay01& w = loadWorld(1);
    // Twice the 30 s limit with no drawStart() before it, so a timer that ran from loading would
    // show here.
    watch(w, 60);
    EXPECT_FALSE(w.isGirlForceTurn()) << "stopped until a picture battle starts";

    w.drawStart();
    watch(w, 29.9);
    EXPECT_FALSE(w.isGirlForceTurn());
    // Together with the 29.9 s above this makes 30 s and one frame, so the end of the turn is
    // caught between 29.9 s and about 30.02 s.
    watch(w, 0.1 + 1.0 / 60);  // one frame's grace for the timer's float sum
    EXPECT_TRUE(w.isGirlForceTurn()) << "30 seconds of watching end the turn";
    // Cleared by hand, so a later true could only come from the timer firing again.
    w.setGirlForceTurn(false);
    w.drawEnd();

    watch(w, 60);
    EXPECT_FALSE(w.isGirlForceTurn()) << "later turns of the same battle have no limit";

    w.drawStart();
    watch(w, 20);
    w.drawEnd();
    w.drawStart();
    // The two watches add up to 40 s, past the limit, but neither reaches 30 s alone. The flag
    // stays false only if the time of the first turn was dropped.
    watch(w, 20);
    EXPECT_FALSE(w.isGirlForceTurn()) << "a turn end resets the timer";
}

TEST_F(Day01WorldTest, AngerTimerNeverRunsInRoundTwo) {
    GirlWorldDay01& w = loadWorld(2);
    w.drawStart();
    // Four times the limit of round one, with a battle running, so the round alone accounts for
    // the timer standing still.
    watch(w, 120);
    EXPECT_FALSE(w.isGirlForceTurn());
}

}  // namespace
}  // namespace corvane
