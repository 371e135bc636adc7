// The colour wheel: which segment lies under the pointer, the turning speed, a stop on a colour
// (the chosen segment flies off and the panel closes), a miss on a short palette, the palette
// restoring the segments; and the colour choice's block against a second stop.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasGroup.hpp"
#include "game/items/ColorSelectGuard.hpp"
#include "game/items/RoulettePanel.hpp"
#include "tests/game/items_test_support.hpp"

namespace corvane {
namespace {

// Builds a roulette panel and a choice guard in a headless world, then drives them in fixed time
// steps and checks angles, scales and returned colour ids. The fixture's tests first give a
// palette with setColors, then call startRoulette, let time pass or set the angle by hand, and end
// with a stop or a hide. The angle picks a segment number, and that number picks both the colour
// id in the palette and the image in the panel's list, so the two must keep one order. The last
// test stops the wheel through the guard, whose block carries over from one call to the next.
const std::vector<std::string> kEight{"red", "green", "blue", "yellow", "orange", "white", "black", "purple"};

class RouletteTest : public ItemsWorldTest {
protected:
    // The base set-up must run first, because box puts the panel on the canvas made there. The
    // panel's references are filled in before the single frame at the end, so its first update
    // finds them complete.
    void SetUp() override {
        ItemsWorldTest::SetUp();
        GameObject* panelObject = box("RoulettePanel", {120, 400}, {400, 400});
        roulette = panelObject->addComponent<RoulettePanel>();
        roulette->cg = panelObject->addComponent<CanvasGroup>();
        GameObject* wheel = box("Wheel", {50, 50}, {300, 300}, panelObject);
        roulette->baseImage = wheel->addComponent<Image>();
        for (int i = 0; i < RoulettePanel::SEGMENT_COUNT; ++i) {
            // The segments share one position, so only their order in the list tells them apart;
            // segment 1 is simply the second one added.
            GameObject* segment = box("Segment" + std::to_string(i), {100, 100}, {60, 60}, wheel);
            roulette->colors.push_back(segment->addComponent<Image>());
        }
        roulette->selectRingImage = box("Ring", {0, 0}, {80, 80}, panelObject)->addComponent<Image>();
        roulette->ColorLifeImage = box("ColorLife", {0, 0}, {40, 40}, panelObject)->addComponent<Image>();
        // The guard sits outside the panel's object, so it stays active when the panel closes.
        guard = world.createObject("Brush")->addComponent<ColorSelectGuard>();
        driver.frames(1);
    }

    Transform& wheel() { return roulette->baseImage->transform(); }
    // Brings a negative angle into the range from 0 to 360, so -90 reads as 270 and can be
    // compared with the expected values.
    float wheelAngle() {
        float z = wheel().localEulerAngles().z;
        return z < 0 ? z + 360 : z;
    }
    // Call it after startRoulette. The turning sequence is killed first, or the next frame would
    // move the wheel away from the given angle.
    void turnTo(float degrees) {
        roulette->seqRotate->kill();
        wheel().setLocalEulerAngles({0, 0, degrees});
    }

    RoulettePanel* roulette = nullptr;
    ColorSelectGuard* guard = nullptr;
};

TEST(RouletteGeometryTest, TheSegmentUnderThePointerFollowsTheWheelsRotation) {
    struct Case {
        float degrees;
        int segment;
    };
    // Segments are 45 degrees wide with segment 0 centred on 180, so segment 0 starts at 157.5 and
    // includes that edge, while 157.4 still belongs to 7. Angles wrap: 0 lies half a turn from
    // segment 0 and gives 4, and -45 equals 315, the centre of 3.
    for (const Case& c : {Case{0, 4}, Case{180, 0}, Case{225, 1}, Case{135, 7}, Case{157.4f, 7}, Case{157.5f, 0},
                          Case{157.6f, 0}, Case{359, 4}, Case{-45, 3}}) {
        EXPECT_EQ(RoulettePanel::segmentIndexAt(c.degrees), c.segment) << c.degrees;
        // The centre must map back to its own segment, since a stop eases the wheel to that
        // centre.
        EXPECT_EQ(RoulettePanel::segmentIndexAt(RoulettePanel::segmentCentre(c.segment)), c.segment);
    }
}

TEST_F(RouletteTest, TurnsOnceEverySpeedSeconds) {
    struct Case {
        float speed;
        double after;
        float angle;
    };
    // The angle falls as the wheel turns: at 2 s a turn, 0.5 s is a quarter turn, from 0 down to
    // 270. The last case is a full turn, back at 0.
    for (const Case& c : {Case{2, 0.5, 270}, Case{0.5f, 0.25, 180}, Case{2, 1.0, 180}, Case{0.5f, 0.5, 0}}) {
        wheel().setLocalEulerAngles({0, 0, 0});
        roulette->setColors(kEight);
        roulette->startRoulette(c.speed);
        driver.advance(c.after);
        // Shifting by one degree around the fmod keeps a full turn near 0: 359.5 becomes 360.5,
        // then 0.5, then -0.5, which is within the tolerance.
        EXPECT_NEAR(std::fmod(wheelAngle() + 1, 360.0f) - 1, c.angle, 1.0f)
            << c.speed << " s a turn, after " << c.after << " s";
        roulette->hide();
    }
}

TEST_F(RouletteTest, OpeningPopsTheWheelAndZoomsTheRingIn) {
    roulette->setColors(kEight);
    roulette->startRoulette(2);
    // No frame has run yet, so these are the start values that startRoulette itself sets.
    EXPECT_EQ(wheel().localScale(), glm::vec3(0, 0, 0));
    EXPECT_EQ(roulette->selectRingImage->transform().localScale(), glm::vec3(10, 10, 10));
    EXPECT_FLOAT_EQ(roulette->selectRingImage->color().a, 0);
    // The wheel overshoots to 1.2 at 0.5 s and has settled at 1 by 1.1 s, together with the ring.
    driver.advance(0.5);
    EXPECT_NEAR(wheel().localScale().x, 1.2f, 1e-3);
    driver.advance(0.6);
    EXPECT_NEAR(wheel().localScale().x, 1, 1e-3);
    EXPECT_NEAR(roulette->selectRingImage->transform().localScale().x, 1, 1e-3);
    EXPECT_FLOAT_EQ(roulette->selectRingImage->color().a, 1);
}

TEST_F(RouletteTest, AStopGivesTheColourUnderThePointerAndThePanelClosesAfterTheFlight) {
    roulette->setColors(kEight);
    roulette->startRoulette(2);
    driver.advance(1);
    // Segment 1 covers 202.5 to 247.5, so 230 is 5 degrees past its centre and the easing to 225
    // can be seen below.
    turnTo(230);  // inside segment 1
    const glm::vec3 home = roulette->colors[1]->transform().localPosition();
    EXPECT_EQ(roulette->stopRoulette(), "green");
    EXPECT_FALSE(roulette->seqRotate->isPlaying()) << "the wheel stops where it is";
    EXPECT_FALSE(roulette->ColorLifeImage->gameObject().activeSelf());
    EXPECT_EQ(roulette->ColorLifeImage->color(), GameManager::colorConverter("green"));
    driver.advance(0.1);
    EXPECT_NEAR(wheelAngle(), RoulettePanel::segmentCentre(1), 0.5f) << "the pointer lands on the segment's centre";
    driver.advance(0.5);
    EXPECT_EQ(roulette->colors[0]->transform().localScale(), glm::vec3(0, 0, 0)) << "the others shrank away";
    EXPECT_NEAR(roulette->colors[1]->transform().localScale().x, 2, 1e-3);
    driver.advance(0.3);
    EXPECT_NE(roulette->colors[1]->transform().localPosition(), home) << "on its curve";
    EXPECT_TRUE(roulette->gameObject().activeSelf());
    driver.advance(0.3);
    EXPECT_FALSE(roulette->gameObject().activeSelf()) << "closed 1.1 s after the stop";
    // The flight moves the real segment, so its position has to be put back for the next opening.
    // Its scale stays 0 until setColors restores it.
    EXPECT_EQ(roulette->colors[1]->transform().localPosition(), home);
    EXPECT_EQ(roulette->colors[1]->transform().localScale(), glm::vec3(0, 0, 0));

    roulette->setColors(kEight);
    for (const Ref<Image>& segment : roulette->colors) EXPECT_EQ(segment->transform().localScale(), glm::vec3(1, 1, 1));
}

TEST_F(RouletteTest, ASegmentBeyondAShortPaletteIsAMissAndTheWheelTurnsOn) {
    roulette->setColors({"red", "blue", "yellow"});
    roulette->startRoulette(2);  // at rotation 0 until the first frame turns it
    EXPECT_EQ(roulette->stopRoulette(), "") << "segment 4 has no colour";
    EXPECT_TRUE(roulette->seqRotate->isPlaying());
    driver.advance(1);
    EXPECT_NEAR(wheelAngle(), 180, 1.0f) << "it turns on";
    // Two seconds have now passed, longer than the 1.1 s a hit needs to close the panel, so the
    // miss started no closing.
    driver.advance(1);
    EXPECT_TRUE(roulette->gameObject().activeSelf());
    for (const Ref<Image>& segment : roulette->colors) EXPECT_EQ(segment->transform().localScale(), glm::vec3(1, 1, 1));
}

TEST_F(RouletteTest, HideAnimeFadesThePanelOut) {
    roulette->setColors(kEight);
    roulette->startRoulette(2);
    driver.advance(0.2);
    roulette->hideAnime();
    EXPECT_FALSE(roulette->seqRotate->isPlaying());
    // The fade is still under way after 0.25 s and has closed the panel by 0.55 s.
    driver.advance(0.25);
    EXPECT_GT(roulette->cg->alpha, 0);
    EXPECT_TRUE(roulette->gameObject().activeSelf());
    driver.advance(0.3);
    EXPECT_FALSE(roulette->gameObject().activeSelf());
}

TEST_F(RouletteTest, AColourChoiceBlocksTheNextForTwoSecondsAndAMissForAMoment) {
    std::vector<std::string> chosen;
    auto choose = [&](const std::string& id) { chosen.push_back(id); };
    // Each try reopens the wheel and fixes its angle before asking the guard. The result is empty
    // when the guard refuses, an empty string for a miss, and otherwise the colour id.
    auto stopAt = [&](float degrees) {
        roulette->startRoulette(2);
        turnTo(degrees);
        return guard->drawSelect(*roulette, choose);
    };
    roulette->setColors({"red", "blue", "yellow"});

    EXPECT_EQ(stopAt(0), std::optional<std::string>("")) << "a miss";
    driver.advance(0.2);
    EXPECT_EQ(stopAt(180), std::nullopt) << "blocked for 0.3 s after a miss";
    // The miss is now 0.35 s old. The refused try at 0.2 s did not restart the 0.3 s block, or
    // this one would fail too.
    driver.advance(0.15);
    EXPECT_EQ(stopAt(180), std::optional<std::string>("red"));
    driver.advance(1.9);
    EXPECT_EQ(stopAt(225), std::nullopt) << "blocked for 2 s after a colour";
    // Here true means that the choice was refused.
    EXPECT_TRUE(guard->onSelectColor("blue", choose)) << "a direct choice is refused too";
    driver.advance(0.15);
    EXPECT_EQ(stopAt(225), std::optional<std::string>("blue"));
    // Neither the miss nor the refused tries reached the callback.
    EXPECT_EQ(chosen, (std::vector<std::string>{"red", "blue"}));
}

}  // namespace
}  // namespace corvane
