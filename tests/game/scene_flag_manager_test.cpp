// Scene flags: unset names read false, a later set replaces an earlier one, and a new scene starts
// with none.
#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "game/core/SceneFlagManager.hpp"

namespace corvane {
namespace {

TEST(SceneFlagManagerTest, FlagsReadFalseUntilSetAndKeepTheLastValue) {
    World world;
    auto* flags = world.createObject("Main")->addComponent<SceneFlagManager>();
    EXPECT_FALSE(flags->getFlag("door_open"));
    flags->setFlag("door_open", true);
    flags->setFlag("Door_open", false);
    EXPECT_TRUE(flags->getFlag("door_open"));
    EXPECT_FALSE(flags->getFlag("Door_open")) << "names are case-sensitive";
    flags->setFlag("door_open", false);
    EXPECT_FALSE(flags->getFlag("door_open"));
    EXPECT_FALSE(flags->getFlag(""));

    auto* next = world.createObject("MainAgain")->addComponent<SceneFlagManager>();
    EXPECT_FALSE(next->getFlag("door_open")) << "flags belong to one scene's component";
}

}  // namespace
}  // namespace corvane
