// Object life cycle, activation, destruction and routines on the fixed clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/World.hpp"

namespace corvane {
namespace {

// Recorder components write their callbacks as "label:event" strings through the journal pointer,
// which the fixture aims at its own log while a test runs. Waiter supplies coroutines whose
// progress shows in a list of times or a counter. The tests change the World directly and then
// step the driver, because start, updates, routine resumes, destruction and queued scene loads
// happen within frames. Checks on either side of a step separate what takes effect at once from
// what is deferred.
std::vector<std::string>* journal = nullptr;

class Recorder : public Component {
public:
    std::string label = "r";
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update(float) override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* what) {
        // The world is torn down after TearDown has cleared the pointer, so any callback fired
        // that late is dropped here.
        if (journal) journal->push_back(label + ":" + what);
    }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
    // Members are destroyed in reverse order: the driver goes before the world it was built from,
    // and the log goes last.
    std::vector<std::string> log;
    World world;
    FixedStepDriver driver{world};
};

TEST_F(WorldTest, LifeCycleOrderAcrossActivationAndDestruction) {
    GameObject* go = world.createObject("A");
    go->addComponent<Recorder>();
    EXPECT_EQ(log, (std::vector<std::string>{"r:awake", "r:enable"}));
    driver.frames(2);
    // Adding the component ran awake and enable at once, but start waits for the first frame, just
    // ahead of that frame's update. Two frames give one start and two updates.
    EXPECT_EQ(log, (std::vector<std::string>{"r:awake", "r:enable", "r:start", "r:update", "r:update"}));
    log.clear();
    go->setActive(false);
    driver.frames(1);
    go->setActive(true);
    world.destroy(go);
    EXPECT_TRUE(go->isDestroying());
    driver.frames(1);
    // No update appears: the first frame finds the object inactive and the second finds it being
    // destroyed. Reactivation repeats enable but neither awake nor start.
    EXPECT_EQ(log, (std::vector<std::string>{"r:disable", "r:enable", "r:disable", "r:destroy"}));
}

TEST_F(WorldTest, AwakeWaitsForFirstActivationAndBatchEnd) {
    GameObject* parent = world.createObject("P");
    // Under an inactive parent the child counts as inactive too, so adding its component runs no
    // callback yet.
    parent->setActive(false);
    GameObject* child = world.createObject("C", parent);
    child->addComponent<Recorder>();
    EXPECT_TRUE(log.empty());
    world.beginBatch();
    parent->setActive(true);
    EXPECT_TRUE(log.empty()) << "a batch holds awake back";
    world.endBatch();
    EXPECT_EQ(log, (std::vector<std::string>{"r:awake", "r:enable"}));
}

TEST_F(WorldTest, HandlesReadNoneAfterDestructionAtEndOfFrame) {
    GameObject* parent = world.createObject("P");
    GameObject* child = world.createObject("C", parent);
    Ref<GameObject> parentRef(parent), childRef(child);
    // Only the parent is named, yet the child goes with it, and both handles read none after the
    // frame.
    world.destroy(parent);
    EXPECT_TRUE(childRef) << "destruction waits for the end of the frame";
    driver.frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
}

class Waiter : public Component {
public:
    std::vector<double> resumedAt;
    Routine waitTwice() {
        co_await seconds(0.5);
        resumedAt.push_back(world().time().time);
        // The second wait counts from the moment the first one resumed, so the recorded times are
        // 0.5 and 0.5 + 1.0 = 1.5.
        co_await seconds(1.0);
        resumedAt.push_back(world().time().time);
    }
    Routine countFrames(int* counter) {
        for (;;) {
            // Waiting comes before counting, so starting the routine adds nothing and three frames
            // give 3. The loop has no exit of its own, so the counter must outlive the routine.
            co_await nextFrame();
            ++*counter;
        }
    }
};

TEST_F(WorldTest, RoutineWaitsAreExactOnTheFixedClock) {
    auto* w = world.createObject("W")->addComponent<Waiter>();
    w->startRoutine(w->waitTwice());
    driver.advance(3);
    ASSERT_EQ(w->resumedAt.size(), 2u);
    EXPECT_NEAR(w->resumedAt[0], 0.5, 1e-9);
    EXPECT_NEAR(w->resumedAt[1], 1.5, 1e-9);
}

TEST_F(WorldTest, RoutineStopsWhenItsObjectIsDeactivatedOrDestroyed) {
    int a = 0, b = 0;
    GameObject* ga = world.createObject("A");
    GameObject* gb = world.createObject("B");
    auto* wa = ga->addComponent<Waiter>();
    auto* wb = gb->addComponent<Waiter>();
    wa->startRoutine(wa->countFrames(&a));
    wb->startRoutine(wb->countFrames(&b));
    driver.frames(3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    ga->setActive(false);
    world.destroy(gb);
    driver.frames(3);
    // Reactivating and running three more frames shows that the routine was ended by the
    // deactivation, not merely paused.
    ga->setActive(true);
    driver.frames(3);
    EXPECT_EQ(a, 3) << "a deactivated object's routine does not resume when reactivated";
    EXPECT_EQ(b, 3);
}

TEST_F(WorldTest, RoutineStartedDuringAFrameWaitsWholeFrames) {
    auto* w = world.createObject("W")->addComponent<Waiter>();
    bool fired = false;
    // At 1/60 s a frame, 2/60 s is exactly two frames: not yet due after the first, fired in the
    // second.
    w->invoke(2.0 / 60.0, [&] { fired = true; });
    driver.frames(1);
    EXPECT_FALSE(fired);
    driver.frames(1);
    EXPECT_TRUE(fired);
}

TEST_F(WorldTest, TimeScaleZeroPausesScaledWaitsOnly) {
    auto* w = world.createObject("W")->addComponent<Waiter>();
    bool scaled = false, unscaled = false;
    w->invoke(0.5, [&] { scaled = true; });
    // The last argument puts this wait on unscaled time. At time scale 0 it ends within the
    // one-second advance, while the scaled wait makes no progress and later needs its full 0.5 s.
    w->invoke(
        0.5, [&] { unscaled = true; }, true);
    world.setTimeScale(0);
    driver.advance(1);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
    world.setTimeScale(1);
    driver.advance(0.5);
    EXPECT_TRUE(scaled);
}

TEST_F(WorldTest, SceneLoadsReplaceAddAndKeepSurvivors) {
    std::vector<std::string> unloaded;
    world.addUnloadListener([&](const Scene& s) { unloaded.push_back(s.name()); });
    world.registerScene("One", [](World& w, Scene& s) {
        w.createObjectIn(s, "OneRoot");
        return true;
    });
    world.registerScene("Two", [](World& w, Scene& s) {
        w.createObjectIn(s, "TwoRoot");
        return true;
    });
    // The builder makes an object before it reports failure, so the test can see that a half-built
    // scene is cleared away.
    world.registerScene("Broken", [](World& w, Scene& s) {
        w.createObjectIn(s, "Half");
        return false;
    });
    ASSERT_TRUE(world.loadSceneNow("One"));
    // Without this mark the object would go when a later load replaces the scenes.
    world.keepAcrossLoads(world.createObject("Keeper"));
    world.loadScene("Two", LoadSceneMode::Additive);
    EXPECT_FALSE(world.isSceneLoaded("Two")) << "loads wait for the end of the frame";
    driver.frames(1);
    EXPECT_EQ(world.loadedSceneNames(), (std::vector<std::string>{"One", "Two"}));
    world.loadScene("Broken");
    driver.frames(1);
    EXPECT_EQ(world.loadedSceneNames(), (std::vector<std::string>{"One", "Two"})) << "a failed load keeps the old";
    EXPECT_EQ(world.find("Half"), nullptr);
    // The default mode replaces whatever is loaded, including the old copy of the same scene. Old
    // "One" and "Two" are unloaded in the order they were loaded, and a fresh "One" takes their
    // place.
    world.loadScene("One");
    driver.frames(1);
    EXPECT_EQ(world.loadedSceneNames(), (std::vector<std::string>{"One"}));
    EXPECT_EQ(unloaded, (std::vector<std::string>{"One", "Two"}));
    EXPECT_NE(world.find("Keeper"), nullptr);
    EXPECT_EQ(world.find("TwoRoot"), nullptr);
}

TEST_F(WorldTest, FindByNameAndPathSkipsInactive) {
    GameObject* root = world.createObject("Root");
    GameObject* a = world.createObject("A", root);
    GameObject* b = world.createObject("B", a);
    EXPECT_EQ(world.find("B"), b);
    EXPECT_EQ(world.find("Root/A/B"), b);
    // A path given to the world may start at any level, since "A" is not a root here.
    EXPECT_EQ(world.find("A/B"), b);
    EXPECT_EQ(root->find("A/B"), b);
    a->setActive(false);
    // B itself is still switched on; its inactive parent is enough to hide it from a search of the
    // world.
    EXPECT_EQ(world.find("B"), nullptr);
    EXPECT_EQ(root->find("A/B"), b) << "a path below an object finds inactive ones";
}

}  // namespace
}  // namespace corvane
