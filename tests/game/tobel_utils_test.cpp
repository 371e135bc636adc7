// Child activation helpers on small hierarchies.
#include <gtest/gtest.h>

#include "engine/core/FixedStepDriver.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {
namespace {

// Runs the child helpers on a three-child container built before each fixture test, comparing
// returned pointers and the active flags left behind. The duplicate name "A" on both sides of "B"
// is what separates a first match from a last match, and turning one child on from switching the
// rest off. activeFlags() reads kids in creation order, so {true, false, true} means both "A"
// children are on.
class TobelUtilsTest : public ::testing::Test {
protected:
    // A container with children "A", "B", "A" (all active).
    void SetUp() override {
        container = world.createObject("Container");
        for (const char* n : {"A", "B", "A"}) kids.push_back(world.createObject(n, container));
    }
    std::vector<bool> activeFlags() const {
        std::vector<bool> out;
        for (GameObject* k : kids) out.push_back(k->activeSelf());
        return out;
    }
    World world;
    GameObject* container = nullptr;
    std::vector<GameObject*> kids;
};

TEST_F(TobelUtilsTest, ShowSimpleSpriteTurnsOnEveryMatchAndReturnsTheLast) {
    EXPECT_EQ(TobelUtils::showSimpleSprite(container, "A"), kids[2]);
    EXPECT_EQ(activeFlags(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(TobelUtils::showSimpleSprite(container, "none"), nullptr);
    EXPECT_EQ(activeFlags(), (std::vector<bool>{false, false, false}));
}

TEST_F(TobelUtilsTest, ShowChildObjectActivatesOnlyTheFirstMatch) {
    // The fixture starts with all children active, so they go off first to make a single
    // activation visible.
    for (GameObject* k : kids) k->setActive(false);
    EXPECT_EQ(TobelUtils::showChildObject(container, "A"), kids[0]);
    EXPECT_EQ(activeFlags(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(TobelUtils::showChildObject(container, "missing"), nullptr);
    EXPECT_EQ(activeFlags(), (std::vector<bool>{true, false, false})) << "no match changes nothing";
}

TEST_F(TobelUtilsTest, HideSimpleSpriteSwitchesEveryChildOff) {
    // The name does not narrow the effect: both "A" children go off along with "B".
    TobelUtils::hideSimpleSprite(container, "B");
    EXPECT_EQ(activeFlags(), (std::vector<bool>{false, false, false}));
}

TEST_F(TobelUtilsTest, DeleteAllChildrenEmptiesTheContainerAtTheEndOfTheFrame) {
    TobelUtils::deleteAllChildren(container);
    // Removal is deferred, so one frame has to run before the count is read.
    FixedStepDriver(world).frames(1);
    EXPECT_EQ(container->childCount(), 0);
}

TEST(TobelUtilsParamTest, CreateParamKeepsArgumentsInOrder) {
    EXPECT_EQ(TobelUtils::createParam("a", std::string("b"), ""), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_TRUE(TobelUtils::createParam().empty());
}

}  // namespace
}  // namespace corvane
