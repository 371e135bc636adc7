// Where the story tables lie: the cut folder of a day and round holds every table that belongs to
// it, and the memory tables keep their literal-"0" names.
#include <gtest/gtest.h>

#include "game/core/ScenarioLayout.hpp"

namespace corvane {
namespace {

TEST(ScenarioLayout, TheTablesOfADayAndRoundLieInItsCutFolder) {
    struct Case {
        int day, round, draw;
        const char* folder;
    };
    // Day 10 and drawing 12 are where a plain "0" prefix would have split a table from its lists.
    const Case cases[] = {{3, 2, 1, "Cut/d03/r02/"}, {10, 1, 12, "Cut/d10/r01/"}, {0, 1, 0, "Cut/d00/r01/"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string folder = ScenarioLayout::cutFolder(c.day, c.round);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(ScenarioLayout::eventTable(c.day, c.round), folder + "event/event");
        EXPECT_EQ(ScenarioLayout::scenarioCutList(c.day, c.round, "c1"), folder + "cut/c1");
        const std::string reactions = folder + ScenarioLayout::reactionFolder(c.draw);
        EXPECT_EQ(ScenarioLayout::reactionTable(c.day, c.round, c.draw), reactions + "reaction");
        EXPECT_EQ(ScenarioLayout::reactionCutList(c.day, c.round, c.draw, "r5"), reactions + "r5");
    }
    EXPECT_EQ(ScenarioLayout::drawStartCutList(3, 2, 1), "Cut/d03/r02/draw/cut_draw01");
    EXPECT_EQ(ScenarioLayout::reactionTable(3, 2, 1), "Cut/d03/r02/reaction/m01/reaction");
    EXPECT_EQ(ScenarioLayout::reactionFolder(12), "reaction/m12/");
}

TEST(ScenarioLayout, CommonTablesAndNamedLists) {
    EXPECT_EQ(ScenarioLayout::commonEventTable(), "Cut/common/event/event");
    EXPECT_EQ(ScenarioLayout::commonCutList("cut_common_dead"), "Cut/common/cut/cut_common_dead");
    EXPECT_EQ(ScenarioLayout::scenarioList("scenario_r01_d01"), "Scenario/scenario_r01_d01");
    EXPECT_EQ(ScenarioLayout::memoryTable(ScenarioLayout::memoryTableName(3, 1)), "Memory/round01_day03");
    EXPECT_EQ(ScenarioLayout::memoryTableName(10, 2), "round02_day010");
}

}  // namespace
}  // namespace corvane
