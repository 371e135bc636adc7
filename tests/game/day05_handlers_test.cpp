// Day-5 handlers played through event cuts on the fixed clock: the blood rain's drops and its
// pause, the drowning that resumes the story before its bubbles, and the flower that spins until
// the player's colour stops it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/GirlWorldDay05_Flower.hpp"
#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

// Plays each event as an automatic cut followed by a text cut, so the panel reading "Resumed"
// tells that the handler has given the story back. The tests build the effect group or world a
// handler needs, fire the event, then step the clock to just before and just after each expected
// change. Those moments are counted in elapsed, which only until moves forward; frames run
// directly on the driver are not added to it.
class Day05HandlersTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        startPastOpening();
        mc->loadGirlWorld("GirlWorld01");
        driver.frames(1);
    }
    void fire(const std::string& id) { mc->playCut({autoCut("event", id), makeCut("player_text", "Resumed")}, ""); }
    bool resumed() const { return panelText() == "Resumed"; }
    // `n` hidden children of a new effect `name`.
    std::vector<GameObject*> effectParts(const char* name, int n) {
        GameObject* group = world.createObject(name, mc->EffectObject.get());
        group->setActive(false);
        std::vector<GameObject*> made;
        for (int i = 0; i < n; ++i) made.push_back(world.createObject("part" + std::to_string(i), group));
        return made;
    }
    // Counts each part's own active flag, which does not depend on whether the group above it is
    // active.
    static int shown(const std::vector<GameObject*>& parts) {
        int n = 0;
        for (const GameObject* p : parts) n += p->activeSelf();
        return n;
    }
    // Takes a moment on the test's clock, not a length: with elapsed at 0.07, until(0.13) advances
    // 0.06 s. Moments must therefore be asked for in rising order.
    void until(double t) {
        driver.advance(t - elapsed);
        elapsed = t;
    }
    double elapsed = 0;
};

TEST_F(Day05HandlersTest, BloodRainFallsInFiveDropsWithAPauseAfterTheThird) {
    const std::vector<GameObject*> drops = effectParts("BloodRain", 5);
    drops[4]->setActive(true);  // left from before: hidden again at once
    fire("girlWorld05_effectBloodRain");
    EXPECT_EQ(shown(drops), 0);
    driver.frames(1);
    EXPECT_EQ(shown(drops), 1) << "the first drop at once";
    // Drops come 0.1 s apart, except that the fourth waits 0.5 s after the third, from 0.2 to 0.7.
    const double dropAt[] = {0, 0.1, 0.2, 0.7, 0.8};
    // Starts at 1 because the first drop is already checked. Each pass brackets one drop: for k =
    // 3 there are three shown at 0.67 s and four at 0.73 s.
    for (int k = 1; k < 5; ++k) {
        SCOPED_TRACE("drop " + std::to_string(k + 1));
        until(dropAt[k] - 0.03);
        EXPECT_EQ(shown(drops), k);
        until(dropAt[k] + 0.03);
        EXPECT_EQ(shown(drops), k + 1);
    }
    // The story resumes about 0.1 s after the last drop, between 0.87 and 0.93 s, and not together
    // with the drop at 0.8.
    until(0.87);
    EXPECT_FALSE(resumed());
    until(0.93);
    EXPECT_TRUE(resumed());
}

TEST_F(Day05HandlersTest, DrownResumesAfterASecondAndRaisesTheWaterFromBelow) {
    const std::vector<GameObject*> waves = effectParts("Drown", 3);
    // Put at zero first, so the -1136 read after the event can only come from the handler.
    for (GameObject* w : waves) w->transform().setLocalPosition({0, 0, 0});
    fire("girlWorld05_effectDrown");
    EXPECT_EQ(shown(waves), 3) << "placed at once, below the view";
    // No frame has run since the event was fired, so the handler itself must do the placing, not
    // the first step of a tween.
    for (const GameObject* w : waves) EXPECT_FLOAT_EQ(w->transform().localPosition().y, -1136);
    until(0.95);
    EXPECT_FALSE(resumed());
    until(1.05);
    EXPECT_TRUE(resumed());
    until(1.25);
    EXPECT_NEAR(waves[0]->transform().localPosition().y, 0, 1e-3) << "the first wave is up by 1.2 s";
    // The second wave is still below when the first has arrived, so the waves rise staggered. The
    // story has already resumed by then, while the water goes on until about 2.2 s.
    EXPECT_LT(waves[1]->transform().localPosition().y, -1);
    until(2.2);
    for (const GameObject* w : waves) EXPECT_NEAR(w->transform().localPosition().y, 0, 1e-3);
}

TEST_F(Day05HandlersTest, TheFlowerSpinsUntilAColourStopsIt) {
    for (const char* answer : {"girlWorld05_failFlower", "girlWorld05_successFlower"}) {
        SCOPED_TRACE(answer);
        GameObject* root = world.createObject("GirlWorld05_flower", mc->girlWorldManager.get());
        root->setActive(false);
        auto* flowerWorld = root->addComponent<GirlWorldDay05_Flower>();
        // Filled in while the root is inactive, so the world already has its flower when it is
        // loaded and started.
        flowerWorld->flower = Ref<GameObject>(world.createObject("flower", root));
        mc->loadGirlWorld("GirlWorld05_flower");
        driver.frames(1);
        // The second answer begins with elapsed at 6.85 from the first pass. Without this reset,
        // until(0.9) would ask the driver to advance by -5.95 s.
        elapsed = 0;
        ASSERT_FALSE(flowerWorld->flower->activeSelf()) << "hidden until she draws it";

        fire("girlWorld05_battleFlower");
        until(0.9);
        EXPECT_FALSE(flowerWorld->flower->activeSelf());
        until(1.1);
        EXPECT_TRUE(resumed());
        EXPECT_TRUE(flowerWorld->flower->activeSelf());
        // Compared 0.25 s later; a gap of exactly one whole turn would show the same angle again
        // and look like standing still.
        const float before = flowerWorld->flower->transform().localEulerAngles().z;
        until(1.35);
        EXPECT_NE(flowerWorld->flower->transform().localEulerAngles().z, before) << "spinning";
        until(6.35);
        ASSERT_TRUE(flowerWorld->seqFlower);
        EXPECT_TRUE(flowerWorld->seqFlower->isPlaying()) << "still spinning after five turns";

        fire(answer);
        driver.frames(2);
        // Stopping also clears the reference, so a null seqFlower means that no spin is running.
        EXPECT_EQ(flowerWorld->seqFlower, nullptr);
        const glm::vec3 stopped = flowerWorld->flower->transform().localEulerAngles();
        until(elapsed + 0.5);
        // Compared exactly, without a tolerance: after half a second more the flower must not have
        // moved at all, and it stays visible where it stopped.
        EXPECT_EQ(flowerWorld->flower->transform().localEulerAngles(), stopped);
        EXPECT_TRUE(flowerWorld->flower->activeSelf());
        // The next answer builds a world of the same name under the same manager, so this one must
        // be gone before loadGirlWorld looks for it.
        world.destroy(root);
        driver.frames(1);
    }
}

}  // namespace
}  // namespace corvane
