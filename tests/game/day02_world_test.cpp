// The day-2 world on a small fixture (a table with four cakes): the pieces it shows in each round
// and the girl's eating clock on the fixed clock, as the reactions see it through the flag "cup".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/FixedStepDriver.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/GirlWorldDay02.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane {
namespace {

class Day02WorldTest : public ::testing::Test {
protected:
    void SetUp() override { PreferenceStore::install(&store); }
    void TearDown() override {
        ScenarioDirector::reset();
        PreferenceStore::install(nullptr);
    }

    // A fresh world in `round`, activated and started as a load would.
    GirlWorldDay02& loadWorld(int round) {
        PrefUtils::saveRound(round);
        world = std::make_unique<World>();
        driver = std::make_unique<FixedStepDriver>(*world);
        GameObject* root = world->createObject("GirlWorld02");
        root->setActive(false);
        auto* w = root->addComponent<GirlWorldDay02>();
        auto part = [&](const char* name) { return Ref<GameObject>(world->createObject(name, root)); };
        w->fruit = part("fruit");
        w->dish = part("dish");
        w->teaDish = part("teaDish");
        for (int i = 1; i <= 4; ++i) w->cakeList.push_back(part(("cake0" + std::to_string(i)).c_str()));
        w->hitDeskSpace = part("HitDeskSpace");
        w->hitDeskTeaSpace = part("HitDeskTeaSpace");
        w->hitGirlHead = part("HitGirlHead");
        w->hitGirlHand = part("HitGirlHand");
        w->hitGirlFace = part("HitGirlFace");
        w->hitGirlOther = part("HitGirlOther");
        root->setActive(true);
        driver->frames(1);
        return *w;
    }
    // A picture battle starts as the main scene starts one: a fresh flag table, then the world.
    void startBattle(GirlWorldDay02& w) {
        ScenarioDirector::startPicutureBattle();
        w.drawStart();
    }
    // Frames of watching: the main scene drives the world only while the player watches.
    void watch(GirlWorldDay02& w, double seconds) {
        for (int i = 0; i < driver->framesFor(seconds); ++i) {
            driver->frames(1);
            w.updateMainThread();
        }
    }
    static const std::string* cup() {
        auto& info = ScenarioDirector::currentPictureInfo;
        if (!info) return nullptr;
        const auto found = info->flagTable.find("cup");
        return found == info->flagTable.end() ? nullptr : &found->second;
    }

    PreferenceStore store;
    std::unique_ptr<World> world;
    std::unique_ptr<FixedStepDriver> driver;
};

TEST_F(Day02WorldTest, StartShowsThePiecesOfTheRound) {
    for (const int round : {1, 2, 3}) {
        GirlWorldDay02& w = loadWorld(round);
        SCOPED_TRACE("round " + std::to_string(round));
        const bool first = round == 1;
        for (const Ref<GameObject>* p :
             {&w.fruit, &w.hitDeskSpace, &w.hitGirlHead, &w.hitGirlHand, &w.hitGirlFace, &w.hitGirlOther})
            EXPECT_EQ((*p)->activeSelf(), first) << (*p)->name();
        for (const Ref<GameObject>* p : {&w.dish, &w.teaDish, &w.hitDeskTeaSpace})
            EXPECT_EQ((*p)->activeSelf(), !first) << (*p)->name();
    }
}

// 9 s to the first bite, then 4, 5, 1 and 1 s: "fast" until 13 s, "just" until 18 s, then "late".
TEST_F(Day02WorldTest, ADrawingFindsCupByTheTimeItWasMade) {
    struct Case {
        double watched;
        const char* cup;
        int cakesGone;
    };
    for (const Case c : {Case{0.5, "fast", 0}, Case{10, "fast", 1}, Case{15, "just", 2}, Case{19, "late", 3}}) {
        SCOPED_TRACE("after " + std::to_string(c.watched) + " s");
        GirlWorldDay02& w = loadWorld(2);
        startBattle(w);
        watch(w, c.watched);
        w.drawEnd();
        ASSERT_NE(cup(), nullptr);
        EXPECT_EQ(*cup(), c.cup);
        int gone = 0;
        for (const Ref<GameObject>& cake : w.cakeList) gone += cake->activeSelf() ? 0 : 1;
        EXPECT_EQ(gone, c.cakesGone);
        EXPECT_FALSE(w.isGirlForceTurn());
    }
}

TEST_F(Day02WorldTest, ABiteTakesTheCakeOffTheTableAMomentLater) {
    GirlWorldDay02& w = loadWorld(2);
    startBattle(w);
    watch(w, 9 + 2.0 / 60);
    EXPECT_EQ(w.cakeIndex, 1);
    EXPECT_TRUE(w.cakeList[0]->activeSelf()) << "still on the table while she bites";
    watch(w, 0.3);
    EXPECT_FALSE(w.cakeList[0]->activeSelf());
    EXPECT_TRUE(w.cakeList[1]->activeSelf());
}

TEST_F(Day02WorldTest, NeverDrawingLosesTheTurnTwentySecondsIn) {
    GirlWorldDay02& w = loadWorld(2);
    startBattle(w);
    watch(w, 19.9);
    EXPECT_FALSE(w.isGirlForceTurn());
    watch(w, 0.2);  // a frame's grace for each of the clock's five float sums
    EXPECT_TRUE(w.isGirlForceTurn());
    EXPECT_TRUE(w.stopFlag);
    for (const Ref<GameObject>& cake : w.cakeList) EXPECT_FALSE(cake->activeSelf());
}

TEST_F(Day02WorldTest, ASecondBattleResumesTheClockWhereTheFirstLeftIt) {
    GirlWorldDay02& w = loadWorld(2);
    startBattle(w);
    watch(w, 15);  // two cakes eaten, the third due 5 s after the second
    w.drawEnd();
    watch(w, 30);
    EXPECT_EQ(w.cakeIndex, 2) << "the clock stands between battles";

    startBattle(w);
    EXPECT_EQ(*cup(), "fast") << "every battle starts fast";
    watch(w, 4.9);
    EXPECT_EQ(w.cakeIndex, 2);
    watch(w, 0.1 + 2.0 / 60);
    EXPECT_EQ(w.cakeIndex, 3) << "the third cake, not the first again";
    EXPECT_EQ(*cup(), "late");
    watch(w, 2.1);
    EXPECT_TRUE(w.isGirlForceTurn());
}

TEST_F(Day02WorldTest, RoundOneNeverRunsTheClockNorWritesCup) {
    GirlWorldDay02& w = loadWorld(1);
    startBattle(w);
    watch(w, 60);
    EXPECT_EQ(cup(), nullptr);
    EXPECT_EQ(w.cakeIndex, 0);
    EXPECT_FALSE(w.isGirlForceTurn());
}

TEST_F(Day02WorldTest, ClearRoundTwoTakesEveryCakeAway) {
    GirlWorldDay02& w = loadWorld(2);
    w.clearRound02();
    for (const Ref<GameObject>& cake : w.cakeList) EXPECT_FALSE(cake->activeSelf());
}

}  // namespace
}  // namespace corvane
