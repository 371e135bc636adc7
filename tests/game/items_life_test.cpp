// The hearts of the status panel on the fixed clock: made hidden, popped in one by one, the price
// pulsing, lost hearts bursting highest first, cured hearts coming back only where they exist;
// and the numeric gauge.
#include <gtest/gtest.h>

#include "engine/ui/Text.hpp"
#include "game/items/LifeCounter.hpp"
#include "game/items/LifeListView.hpp"
#include "tests/game/items_test_support.hpp"

namespace corvane {
namespace {

// The heart tests share this setup. Life itself is global state in GameManager; the view reads it
// when it starts and when a repaint method is called, so the tests change life first and call the
// view afterwards.
class LifeViewTest : public ItemsWorldTest {
protected:
    void SetUp() override {
        ItemsWorldTest::SetUp();
        write(
            "Templates/Main/Heart.json",
            R"({ "name": "Heart", "components": [ { "type": "RectTransform", "sizeDelta": [50, 50] }, { "type": "Image" } ] })");
    }
    // A view at `life`, its hearts made hidden when it starts.
    void makeView(int life) {
        // Life is set before the view exists because the number of hearts is taken from it at the
        // start, which the frame at the end brings about.
        GameManager::setLife(life);
        GameObject* view = box("Hearts", {0, 1000}, {400, 60});
        hearts = view->addComponent<LifeListView>();
        hearts->contents = box("Contents", {0, 0}, {400, 60}, view);
        driver.frames(1);
    }
    // The x scale stands for the whole heart; at() throws if that heart was not made.
    float scaleOf(int i) { return hearts->lifeList.at(i)->transform().localScale().x; }
    bool shown(int i) { return hearts->lifeList.at(i)->activeSelf(); }

    LifeListView* hearts = nullptr;
};

// Heart i grows during the 0.2 s that begin at 0.2 * i. It is at its peak of 1.2 halfway and back
// at 1 when the next one begins, so heart 2 runs from 0.4 to 0.6 s.
TEST_F(LifeViewTest, HeartsStartHiddenAndPopInOneByOne) {
    makeView(5);
    ASSERT_EQ(hearts->lifeList.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(scaleOf(i), 0) << i;
    hearts->showLife();
    driver.advance(0.1);
    EXPECT_NEAR(scaleOf(0), 1.2f, 1e-3);
    EXPECT_EQ(scaleOf(1), 0);
    for (int i = 0; i < 5; ++i) {
        // The first heart has already used 0.1 s above, so it needs only the other half of its
        // time.
        driver.advance(i == 0 ? 0.1 : 0.2);
        EXPECT_NEAR(scaleOf(i), 1, 1e-3) << "heart " << i << " is in at " << 0.2 * (i + 1) << " s";
        if (i < 4) {
            EXPECT_NEAR(scaleOf(i + 1), 0, 1e-3);
        }
    }
}

// A price of 2 on five hearts pulses indexes 4 and 3, rising to 1.3 in 0.2 s and falling back in
// another 0.2 s. After the damage each of the two takes 0.7 s to burst, one after the other.
TEST_F(LifeViewTest, ThePricePulsesAndTheLostHeartsBurstHighestFirst) {
    makeView(5);
    hearts->repaint(true);
    driver.frames(1);
    hearts->showCostLife(2);
    driver.advance(0.2);
    EXPECT_NEAR(scaleOf(4), 1.3f, 1e-3);
    EXPECT_NEAR(scaleOf(3), 1.3f, 1e-3);
    EXPECT_EQ(scaleOf(2), 1);
    driver.advance(0.2);
    EXPECT_NEAR(scaleOf(4), 1, 1e-3) << "and back, for ever";

    // Damage is booked before the view is told, because the view works out the lost hearts from
    // the new life of 3.
    GameManager::addDamage(2);
    hearts->repaintWithDamage();
    driver.advance(0.2);
    EXPECT_NEAR(scaleOf(4), 1.5f, 1e-3) << "the highest bursts first";
    EXPECT_NEAR(scaleOf(3), 1, 1e-3) << "its pulse stopped";
    driver.advance(0.5);
    EXPECT_FALSE(shown(4));
    EXPECT_TRUE(shown(3));
    driver.advance(0.7);
    EXPECT_FALSE(shown(3)) << "1.4 s in all";
    EXPECT_TRUE(shown(2));
}

TEST_F(LifeViewTest, ACureBringsBackOnlyHeartsThatExist) {
    makeView(5);
    hearts->repaint(true);
    driver.frames(1);
    GameManager::addDamage(2);
    hearts->repaintWithDamage();
    // Two bursts take 1.4 s, so both are over before the cure begins.
    driver.advance(1.5);
    // Life goes from 3 to 4, which brings back index 3 and leaves index 4 hidden.
    GameManager::addLife(1);
    hearts->repaintWithCure();
    driver.frames(1);
    EXPECT_TRUE(shown(3));
    EXPECT_FALSE(shown(4));
    driver.advance(0.7);
    EXPECT_NEAR(scaleOf(3), 1, 1e-3);

    // This repaint builds a list of two hearts. Raising life to 5 and curing afterwards makes no
    // new ones, so a larger life needs a full repaint.
    GameManager::setLife(2);
    hearts->repaint(true);
    driver.frames(1);
    GameManager::setLife(5);
    hearts->repaintWithCure();
    driver.advance(1);
    EXPECT_EQ(hearts->lifeList.size(), 2u) << "the hearts of the last repaint";
    EXPECT_EQ(hearts->contents->children().size(), 2u);
}

TEST_F(LifeViewTest, ThePriceCoversAsManyHeartsAsItCosts) {
    struct Case {
        int cost;
        int pulsing;
    };
    makeView(5);
    // The last case asks for 9 of 5 hearts and must stop at 5, without reaching below the first
    // heart.
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{9, 5}}) {
        // Repainting ends the pulses of the case before, which would otherwise be counted again.
        hearts->repaint(true);
        driver.frames(1);
        hearts->showCostLife(c.cost);
        driver.advance(0.2);
        int pulsing = 0;
        // At 0.2 s a pulsing heart is at its top of 1.3 and a resting one at 1, so 1.1 parts them
        // clearly.
        for (int i = 0; i < 5; ++i) pulsing += scaleOf(i) > 1.1f;
        EXPECT_EQ(pulsing, c.pulsing) << "cost " << c.cost;
    }
}

// The gauge needs no hearts; it takes over the world and the box helper from the heart fixture.
class LifeGaugeTest : public LifeViewTest {
protected:
    void makeGauge(int life) {
        GameManager::setLife(life);
        GameObject* gauge = box("Gauge", {0, 0}, {100, 100});
        counter = gauge->addComponent<LifeCounter>();
        counter->backImage = box("Back", {0, 0}, {100, 100}, gauge)->addComponent<Image>();
        counter->foreImage = box("Fore", {0, 0}, {100, 100}, gauge)->addComponent<Image>();
        counter->lifeText = box("Text", {0, 0}, {100, 100}, gauge)->addComponent<Text>();
        driver.frames(1);
    }
    LifeCounter* counter = nullptr;
};

// Unlike the hearts, the gauge changes the global life itself, one point per tick. The checks
// stand 0.05 s to either side of a tick, at 0.45 and 0.55 s, so rounding of the fixed steps cannot
// decide them.
TEST_F(LifeGaugeTest, DamageAndCureArriveOnePointAtATime) {
    makeGauge(5);
    counter->subLifeAnime(2, 1.0f);  // one point every 0.5 s
    driver.advance(0.45);
    EXPECT_EQ(GameManager::playerPower, 5);
    driver.advance(0.1);
    EXPECT_EQ(GameManager::playerPower, 4);
    EXPECT_EQ(counter->lifeText->text, "4");
    driver.advance(0.5);
    EXPECT_EQ(GameManager::playerPower, 3);
    driver.advance(1);
    EXPECT_EQ(GameManager::playerPower, 3) << "two points and no more";
    EXPECT_EQ(counter->backImage->color(), Color::white()) << "the flash lasts one frame";

    counter->addLife(2);  // over one second: every 0.5 s
    driver.advance(1.05);
    EXPECT_EQ(GameManager::playerPower, 5);
    EXPECT_EQ(counter->lifeText->text, "5");
    // The back image is scaled by life over 5, so five points give 1 and the three points of the
    // size test give 0.6.
    EXPECT_NEAR(counter->backImage->transform().localScale().x, 1, 1e-6);
}

// Starting from 0, the same two points take one second each, not half a second, so the checks fall
// at 1.05 and 2.05 s.
TEST_F(LifeGaugeTest, ACureAtNoLifeStillArrives) {
    makeGauge(0);
    counter->addLife(2);  // one point a second
    driver.advance(1.05);
    EXPECT_EQ(GameManager::playerPower, 1);
    driver.advance(1);
    EXPECT_EQ(GameManager::playerPower, 2);
    EXPECT_EQ(counter->lifeText->text, "2");
}

TEST_F(LifeGaugeTest, TheGaugeShowsLifeAsTextAndSize) {
    makeGauge(3);
    EXPECT_EQ(counter->lifeText->text, "3");
    EXPECT_NEAR(counter->backImage->transform().localScale().x, 0.6f, 1e-6);
    driver.advance(1);
    EXPECT_NEAR(counter->foreImage->transform().localScale().x, 0.8f, 1e-3) << "the front pulses";
}

}  // namespace
}  // namespace corvane
