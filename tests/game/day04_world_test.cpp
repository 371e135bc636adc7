// The day-4 stage world on a small fixture (two stages and the opening stage, each holding the five
// still-life items, a clock with its eleven pictures, two curtain halves) on the fixed clock: the
// hourglass, the judging of a turn's end, the random stage with its one redraw, the curtain and
// the stage items' saved colours.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/Random.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/GirlWorldDay04.hpp"
#include "game/items/ItemPicture.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane {
namespace {

// Records what the world asks of a stage item.
class RecordingPicture : public ItemPicture {
public:
    // The overrides note the call and do nothing else, so a test can read what the world asked for
    // without any picture to colour.
    void setColor(const std::string& colorId) override { color = colorId; }
    void setOrder(int o) override { order = o; }
    // The starting values "" and 0 mean that the world has not called the setter. The tests rely
    // on this to tell an untouched item from a coloured one.
    std::string color;
    int order = 0;
};

// Builds a small stage world in code, starts it and leaves it in `w`. The tests then call its
// methods directly, with no main scene or event between, and step the clock to watch the glass and
// the curtain.
class Day04WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::install(&store);
        Random::seed(7);
        driver = std::make_unique<FixedStepDriver>(*world);
        GameObject* root = world->createObject("GirlWorld04");
        // Inactive until all the parts are assigned, because the start reads the clock and its
        // pictures. Activating the root earlier would start a world without them.
        root->setActive(false);
        w = root->addComponent<GirlWorldDay04>();
        auto part = [&](const std::string& name, GameObject* parent) { return world->createObject(name, parent); };
        GameObject* girl = part("Girl", root);
        w->girl = girl->addComponent<Girl>();
        w->curtainLeft = part("CurtainLeft", root);
        w->curtainRight = part("CurtainRight", root);
        // The halves rest at x 0 and x 4 and meet by moving 2.5 each, to 2.5 and 1.5. The curtain
        // test relies on these numbers.
        w->curtainRight->transform().setLocalPosition({4, 0, 0});
        for (const char* id : {"Stage01", "Stage02"}) w->stages.emplace_back(stage(id, root));
        w->stage00 = stage(GirlWorldDay04::OPENING_STAGE, root);
        GameObject* clock = part("Clock", root);
        clock->transform().setLocalPosition({3, 2, 0});
        w->clock = clock;
        w->clockGrass = part("Grass", clock);
        // The pictures are made from "10" down to "00", so the first child is the full glass and
        // the last the empty one.
        for (int i = 10; i >= 0; --i) part((i < 10 ? "0" : "") + std::to_string(i), w->clockGrass.get());
        root->setActive(true);
        driver->frames(1);
    }
    void TearDown() override {
        // The scenario state and the random generator outlive the fixture, so both are put back
        // for the tests that follow.
        ScenarioDirector::reset();
        Random::seed(Random::DEFAULT_SEED);
        PreferenceStore::install(nullptr);
    }

    // Reads the item names from `w`, so the world component must exist before a stage is built.
    GameObject* stage(const std::string& id, GameObject* root) {
        GameObject* s = world->createObject(id, root);
        for (const std::string& item : w->items) world->createObject(item, s)->addComponent<RecordingPicture>();
        world->createObject("Floor", s);  // a piece of scenery, no item picture
        return s;
    }
    // The hourglass picture that shows; "" when none or more than one do.
    std::string glass() const {
        std::string shown;
        for (const GameObject* p : w->clockGrass->children())
            if (p->activeSelf()) {
                // Two pictures showing at once give "", which matches no expected name. A step
                // that forgets to hide the old picture therefore fails the test.
                if (!shown.empty()) return "";
                shown = p->name();
            }
        return shown;
    }
    RecordingPicture& pictureOf(const char* stageId, const char* item) {
        GameObject* s = w->gameObject().findChild(stageId);
        return *s->findChild(item)->getComponent<RecordingPicture>();
    }

    PreferenceStore store;
    std::unique_ptr<World> world = std::make_unique<World>();
    std::unique_ptr<FixedStepDriver> driver;
    // Owned by the world through its root object; the fixture just points to it.
    GirlWorldDay04* w = nullptr;
};

TEST_F(Day04WorldTest, StartHidesTheClockBelowItsPlace) {
    EXPECT_EQ(w->clockPosition, (glm::vec3{3, 2, 0}));
    // The start stores the authored place and then lowers the clock by 5: 2 - 5 = -3.
    EXPECT_EQ(w->clock->transform().localPosition(), (glm::vec3{3, -3, 0}));
    EXPECT_EQ(glass(), "10");
}

TEST_F(Day04WorldTest, AFullCountdownTakesTwentySecondsAndStopsAtZero) {
    driver->advance(5);
    EXPECT_EQ(w->time, 10) << "the glass waits until it is started";
    w->startTime();
    // Most moments lie 0.05 s to either side of a step, and the steps come every 2 s: 10 turns to
    // 09 at 2 s and 08 shows from 4 s. The entry at 40 s checks that the count does not go below
    // zero.
    const std::pair<double, const char*> seen[] = {
        {1.95, "10"}, {2.05, "09"}, {3.95, "09"}, {4.05, "08"}, {19.95, "01"}, {20.05, "00"}, {40, "00"},
    };
    double at = 0;
    for (const auto& [t, picture] : seen) {
        driver->advance(t - at);
        at = t;
        EXPECT_EQ(glass(), picture) << "at " << t << " s";
        EXPECT_EQ(w->isGirlForceTurn(), t > 20) << "at " << t << " s";
    }
    EXPECT_EQ(w->time, 0);
    EXPECT_TRUE(w->isGirlForceTurn()) << "the run-out glass ends the turn";
    // Resetting a run-out glass fills it again and takes back the forced turn.
    w->resetTime();
    EXPECT_FALSE(w->isGirlForceTurn());
    EXPECT_EQ(glass(), "10");
    // Just short of 2 s: time left over from the finished countdown must not make the first new
    // step come early.
    driver->advance(1.95);
    EXPECT_EQ(glass(), "10") << "a reset starts a whole step again";
}

TEST_F(Day04WorldTest, ATurnEndsInTimeoutOnlyWithTheGlassRunOut) {
    // The time of 1 is the edge: the last step is still running, so the state must be kept. A new
    // battle is started for each case, so a "timeout" from the one before does not remain.
    for (const auto& [time, state] : {std::pair{0, "timeout"}, std::pair{1, "lamp"}, std::pair{10, "lamp"}}) {
        ScenarioDirector::startPicutureBattle();
        ScenarioDirector::setCurrentPictureInfoState("lamp");
        w->time = time;
        w->drawEnd();
        EXPECT_EQ(ScenarioDirector::currentPictureInfo->state, state) << "time " << time;
    }
}

TEST_F(Day04WorldTest, EachDrawIsRedrawnOnceWhenItRepeatsTheLast) {
    // With two stages a stage repeats on one draw in four (both draws land on the last stage); with
    // no redraw it would be one in two, with a redraw until different never.
    constexpr int N = 800;
    int stageRepeats = 0;
    int itemRepeats = 0;
    // Empty before the first draw, so that draw cannot count as a repeat.
    std::string lastStage;
    std::string lastItem;
    for (int i = 0; i < N; ++i) {
        const std::string item = w->changeStageRandom();
        // changeStageRandom() returns the hidden item; the stage it drew is found through
        // oldStageIndex, which the call has just set.
        const std::string stageId = w->stages[w->oldStageIndex]->name();
        stageRepeats += stageId == lastStage;
        itemRepeats += item == lastItem;
        lastStage = stageId;
        lastItem = item;
    }
    // One in four of 800 is 200, and the bounds are 144 and 256. No redraw would give about 400
    // and a redraw until different 0, so both fall well outside.
    EXPECT_GT(stageRepeats, N * 0.18);
    EXPECT_LT(stageRepeats, N * 0.32);
    // Five items: a repeat needs 1/5 twice.
    EXPECT_GT(itemRepeats, 0);
    // 1/5 x 1/5 of 800 is 32, and the bound is 64. Without the redraw there would be about 160.
    EXPECT_LT(itemRepeats, N * 0.08);
}

TEST_F(Day04WorldTest, TheSameSeedDrawsTheSameStagesAndItems) {
    auto draws = [&] {
        Random::seed(42);
        // The last stage and item decide whether a redraw is made, so they belong to the starting
        // state as much as the seed does. Left as they were, the second run could use up the
        // random numbers differently.
        w->oldStageIndex = w->oldItemIndex = -1;
        std::string seen;
        for (int i = 0; i < 12; ++i) seen += w->changeStageRandom() + std::to_string(w->oldStageIndex) + " ";
        return seen;
    };
    EXPECT_EQ(draws(), draws());
}

TEST_F(Day04WorldTest, TheStageChangesBehindTheClosedCurtain) {
    w->changeStage(GirlWorldDay04::OPENING_STAGE, "");
    driver->frames(1);
    Random::seed(3);
    const std::string hidden = w->changeStageRandom();
    const std::string stageId = w->stages[w->oldStageIndex]->name();
    EXPECT_FALSE(w->girl->gameObject().activeSelf()) << "the girl leaves the stage at once";
    // The curtain needs 0.3 s to close, so 0.25 s is still before the change and the 0.1 s below
    // goes just past it. Swapping the stages sooner would let the player see it.
    driver->advance(0.25);
    EXPECT_TRUE(w->stage00->activeSelf()) << "the old stage stays while the curtain closes";
    driver->advance(0.1);
    EXPECT_NEAR(w->curtainLeft->transform().localPosition().x, 2.5f, 1e-4);
    EXPECT_NEAR(w->curtainRight->transform().localPosition().x, 1.5f, 1e-4);
    EXPECT_FALSE(w->stage00->activeSelf());
    GameObject* shown = w->gameObject().findChild(stageId);
    EXPECT_TRUE(shown->activeSelf());
    // The drawn item is the one switched off; the rest of the stage's items are on.
    for (const std::string& item : w->items) EXPECT_EQ(shown->findChild(item)->activeSelf(), item != hidden) << item;
    // The hidden item can still be found, as the lookup goes by name and not by what is showing.
    // An item that the stage does not have gives null.
    EXPECT_EQ(w->getCurrentStageItemObject(hidden), shown->findChild(hidden));
    EXPECT_EQ(w->getCurrentStageItemObject("apple"), nullptr);
    driver->advance(1.4);
    EXPECT_NEAR(w->curtainLeft->transform().localPosition().x, 0, 1e-4) << "open again after 1.6 s";
    EXPECT_NEAR(w->curtainRight->transform().localPosition().x, 4, 1e-4);
}

TEST_F(Day04WorldTest, StageItemsTakeTheirSavedColoursInPreviewOrder) {
    PrefUtils::saveItemSaveColor("skull", "red");
    PrefUtils::saveItemSaveColor("crown", "yellow");
    // Called directly, the change takes effect at once, with no curtain and no wait, so nothing
    // has to be stepped before the checks.
    w->changeStage("Stage02", "crown");
    EXPECT_FALSE(w->gameObject().findChild("Stage01")->activeSelf());
    EXPECT_FALSE(w->stage00->activeSelf());
    EXPECT_EQ(pictureOf("Stage02", "skull").color, "red");
    EXPECT_EQ(pictureOf("Stage02", "skull").order, GameDefine::ORDER_ITEM_PREVIEW);
    EXPECT_EQ(pictureOf("Stage02", "crown").color, "yellow") << "hidden, yet coloured for when it shows";
    EXPECT_EQ(pictureOf("Stage02", "lamp").color, "") << "no saved colour: the template's";
    // Without a saved colour neither setter is called, so the order also stays at the recorder's
    // starting 0.
    EXPECT_EQ(pictureOf("Stage02", "lamp").order, 0);
    EXPECT_EQ(pictureOf("Stage01", "skull").color, "") << "only the stage shown is set up";
    // Scenery without an item picture is passed over: it is neither coloured nor hidden.
    EXPECT_TRUE(w->gameObject().findChild("Stage02")->findChild("Floor")->activeSelf());
}

}  // namespace
}  // namespace corvane
