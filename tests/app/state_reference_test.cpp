// State references: what a reference leaves out, and how a state that drifted from it is told.
#include <gtest/gtest.h>

#include "app/corvane/script/StateReference.hpp"

namespace corvane::script {
namespace {

using nlohmann::json;

// Mixes entries that a comparison keeps (day, camera, message visibility, CORVANE_KEY_DAY) with
// ones it drops: the message text, CORVANE_KEY_LANG and CORVANE_KEY_SERVER_SEND_TIME.
const json kState = {
    {"day", 2},
    {"camera", {{"position", {0, -1, -18}}}},
    {"message", {{"visible", true}, {"text", "Good morning."}}},
    {"prefs", {{"CORVANE_KEY_DAY", 2}, {"CORVANE_KEY_LANG", 1}, {"CORVANE_KEY_SERVER_SEND_TIME", "20261226031500"}}},
};

TEST(StateReference, LeavesOutTextsTheLanguageAndTimeStamps) {
    const json comparable = comparableState(kState);
    // Only the text entry is removed; the object around it stays with its other members.
    EXPECT_EQ(comparable["message"], (json{{"visible", true}}));
    EXPECT_EQ(comparable["prefs"], (json{{"CORVANE_KEY_DAY", 2}}));
    EXPECT_EQ(comparable["camera"], kState["camera"]);
}

TEST(StateReference, NamesEachDifferenceByItsPath) {
    struct Case {
        const char* name;
        json state;
        std::vector<std::string> differences;
    };
    const json reference = comparableState(kState);
    // Each case edits its own copy, so the reference stays as it was for every comparison.
    json moved = reference, drifted = reference, extra = reference, gone = reference;
    // Off by 0.00001 from -18, which has to count as equal, while the -14 below must be reported.
    // Indexes in a path start at 0, so position[2] is the third coordinate.
    moved["camera"]["position"][2] = -17.99999;
    drifted["camera"]["position"][2] = -14;
    drifted["day"] = 3;
    extra["prefs"]["CORVANE_KEY_ITEM_HAVE_apple"] = 1;
    gone["prefs"].erase("CORVANE_KEY_DAY");
    json cleared = reference, given = reference;
    // A number 0 under a key the reference lacks counts as no difference, whereas the 2 on the
    // next line does.
    cleared["prefs"]["CORVANE_KEY_ITEM_HAVE_cake"] = 0;
    given["prefs"]["CORVANE_KEY_ITEM_HAVE_cake"] = 2;
    const Case cases[] = {
        {"the same", reference, {}},
        {"float noise", moved, {}},
        {"moved and a day on",
         drifted,
         {"day: the reference has 2, found 3", "camera.position[2]: the reference has -18, found -14"}},
        {"a key more", extra, {"prefs.CORVANE_KEY_ITEM_HAVE_apple: the reference has nothing, found 1"}},
        {"a key less", gone, {"prefs.CORVANE_KEY_DAY: the reference has 2, found nothing"}},
        {"an item cleared that the reference never knew", cleared, {}},
        {"an item held that the reference never knew",
         given,
         {"prefs.CORVANE_KEY_ITEM_HAVE_cake: the reference has nothing, found 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference goes first. The arguments are not interchangeable, since each message says
        // what the reference has and then what was found.
        std::vector<std::string> found = stateDifferences(reference, c.state);
        EXPECT_EQ(stateDifferences(c.state, c.state), std::vector<std::string>{}) << "a state matches itself";
        // Both lists are sorted, so the order in which differences are found is not part of the
        // check. The case table lists day before camera, which sorting reverses.
        std::sort(found.begin(), found.end());
        std::vector<std::string> expected = c.differences;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);
    }
}

}  // namespace
}  // namespace corvane::script
