// The event host's table: every shared handler of the catalogue is there with its parameter count,
// names match exactly, and no two units register the same row (the later one would be dropped).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/EventTable.hpp"

namespace corvane {
namespace {

// Names are looked up in the shared event table without starting a scene or running a handler. A
// row is found by its name together with its parameter count, and a lookup that finds nothing
// gives a null pointer. One test reads the table's own list of clashes, one goes through a list of
// rows that must exist, and one tries near misses of a name that does exist. The tests only read
// the table, so they can run in any order.
TEST(EventTableTest, NoRowIsRegisteredTwice) {
    EXPECT_EQ(EventTable::shared().duplicates(), std::vector<std::string>{});
}

// Events are named by text, so the compiler cannot notice when a handler is renamed or takes
// another number of parameters; this list does. It works one way only: a row in the table that is
// absent from the list fails nothing, so a new handler is guarded here only once it is added.
TEST(EventTableTest, EverySharedHandlerIsThereWithItsParameterCount) {
    // The count belongs to the key and is not just a detail to compare. drawContinue, goStoryScene
    // and goWikiScene are each listed twice, with 0 and with 1 parameter, and both rows must be
    // found separately.
    struct Row {
        const char* id;
        int parameters;
    };
    // The order carries no meaning, since each entry is looked up on its own. An entry repeated
    // with the same count would only repeat the same lookup.
    const Row rows[] = {
        {"initStory", 0},
        {"initRoom", 0},
        {"initRichRoom", 0},
        {"initSisterRoom", 0},
        {"appearFromGuestRoom", 0},
        {"cameraDown", 0},
        {"cameraMoveInit", 0},
        {"moveCameraInit", 1},
        {"cameraMoveZ", 1},
        {"cameraBackForReaction", 0},
        {"cameraUpPicture", 0},
        {"moveCameraGirlUp", 0},
        {"moveCameraDeadEnd", 0},
        {"cameraDamage", 0},
        {"cameraHaHa", 0},
        {"moveCameraLeft", 0},
        {"moveCameraCenter", 0},
        {"moveCameraPallete", 0},
        {"moveCameraCenterFromPallete", 0},
        {"playerAtozusari", 0},
        {"playerNear", 0},
        {"playerWatchShadow", 0},
        {"zoomTappedRoomEvent", 0},
        {"resetCameraPosition", 0},
        {"moveCameraForEvent", 0},
        {"moveAtrieToGuest", 0},
        {"openAtrieGuestDoor", 0},
        {"moveGuestToAtrie", 0},
        {"openGuestToAtrie", 0},
        {"moveAtrieToDining", 0},
        {"moveDiningToAtrie", 0},
        {"moveAtrieToSister", 0},
        {"moveSisterToAtrie", 0},
        {"moveAtrieToRich", 0},
        {"openAtrieToRich", 0},
        {"moveRichToAtrie", 0},
        {"openSmallGuestRoomDoor", 0},
        {"openSmallAtrieDoor", 0},
        {"moveGuestRoomChair", 0},
        {"guestRoom_window", 1},
        {"guestRoom_windowNight", 0},
        {"guestRoom_windowMorning", 0},
        {"appearPicture", 0},
        {"removeCloth", 0},
        {"addCloth", 0},
        {"shakePictureShort", 0},
        {"shakePictureLong", 0},
        {"appearBloodSea", 0},
        {"girlAnimeAction", 1},
        {"girlAnimeActionSmooth", 1},
        {"girlWorld_deleteCurrentItem", 0},
        {"deleteCurrentItem", 0},
        {"moveCurrentItemToHitCenter", 0},
        {"targetCurrentItem", 2},
        {"clearMsgPanel", 0},
        {"unclearMsgPanel", 0},
        {"setMsgPanelDuration", 1},
        {"addDamage", 1},
        {"addLife", 1},
        {"setLife", 1},
        {"setLifeWithDamage", 1},
        {"addWinCnt", 0},
        {"showLifeList", 0},
        {"showLife", 0},
        {"onOffLife", 0},
        {"deleteLifeAndShowStatus", 0},
        {"showItemDetail", 1},
        {"showTappedItemDetail", 0},
        {"hideTappedItemDetail", 0},
        {"getTappedItemDetail", 0},
        {"deleteTappedItemObject", 0},
        {"hideRoomEvent", 1},
        {"showRoomEvent", 1},
        {"registCurrentItemColor", 0},
        {"registCurrentColorToItem", 1},
        {"registCurrentLastItem", 0},
        {"deleteAllItem", 0},
        {"showPhone", 0},
        {"showPhoneBug", 0},
        {"showPhoneRed", 0},
        {"showPhoneBlack", 0},
        {"showPhoneChangeBug", 0},
        {"showPhoneChangeRed", 0},
        {"showPhoneChange", 0},
        {"showPhoneMobile", 0},
        {"hidePhone", 0},
        {"deletePhone", 0},
        {"vibrate", 0},
        {"setPhoneCheck", 0},
        {"enableMenuPhone", 0},
        {"drawStart", 0},
        {"drawStartColor", 0},
        {"drawContinue", 1},
        {"drawContinueClear", 0},
        {"drawContinue", 0},
        {"drawContinueColor", 0},
        {"drawJudgeDay04Game", 0},
        {"saveDay", 1},
        {"saveCurrentScenarioAlready", 0},
        {"setProgress", 1},
        {"nextRound02", 0},
        {"dayInit", 0},
        {"reloadMainScene", 0},
        {"reloadMainSceneColor", 1},
        {"reloadMainSceneLong", 0},
        {"goDeadScene", 1},
        {"goDeadSceneVanitas", 0},
        {"goStoryScene", 0},
        {"goStoryScene", 1},
        {"goDayScene", 0},
        {"goDaySceneAndTitle", 0},
        {"goFinishScene", 0},
        {"goEndrollScene", 0},
        {"goMessageScene", 0},
        {"goWikiScene", 0},
        {"goWikiScene", 1},
        {"goTitle", 0},
        {"friendDead", 0},
        {"friendDeadMajikayo", 0},
        {"friendDeadFaceUp", 0},
        {"friendDeadHelpMe", 0},
    };
    const EventTable& table = EventTable::shared();
    // An expectation does not stop the loop, so one run reports every absent row. The message
    // joins name and count, as in "goWikiScene/1", because the name alone would not tell which of
    // two rows is gone.
    for (const Row& row : rows)
        EXPECT_NE(table.find(row.id, row.parameters), nullptr) << row.id << "/" << row.parameters;
}

// Each near miss differs from the real key in one thing: a letter's case, a trailing space, one
// parameter too few or one too many. The lookup must not fold case, trim the name or settle for
// the closest count.
TEST(EventTableTest, ANameMatchesOnlyExactlyAndWithItsParameterCount) {
    const EventTable& table = EventTable::shared();
    // The real row has to be there first; if it were absent, the null results below would prove
    // nothing about exact matching.
    ASSERT_NE(table.find("saveDay", 1), nullptr);
    EXPECT_EQ(table.find("saveday", 1), nullptr);
    EXPECT_EQ(table.find("saveDay ", 1), nullptr);
    EXPECT_EQ(table.find("saveDay", 0), nullptr);
    // A surplus parameter is not dropped to make the one-parameter row fit.
    EXPECT_EQ(table.find("saveDay", 2), nullptr);
}

}  // namespace
}  // namespace corvane
