// Room objects and taps: which objects the set-up shows, the rows each object gets (day rows, then
// the common rows of the round), the first matching row of a tap with its scene flags set after its
// list has started, events that hide or show objects by id, and taps that land on the interface.
#include <gtest/gtest.h>

#include "engine/log/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

// The scene reads saved items, the day and the round when it starts, so tests save those values
// first and then start it. Room objects are addressed by their path in the scene.
class RoomTapsTest : public MainSceneTest {
protected:
    // Starts the main scene, reads the opening line through and shows the rooms' group, as the
    // day's set-up event would.
    void startInRooms() {
        startPastOpening();
        object("RoomObject/Rooms").setActive(true);
        // Put the clock and the shelf where the camera sees them beside the picture.
        object("RoomObject/Rooms/Clock").transform().setPosition({-3, -1, 0});
        object("RoomObject/Rooms/Shelf").transform().setPosition({3, -1, 0});
        driver.frames(1);
    }
    // The ids keep the order of the attached rows, which is what decides a tap, as the first match
    // wins. The object at the path must have a RoomEvent.
    std::vector<std::string> cutIdsOf(std::string_view path) {
        std::vector<std::string> ids;
        for (const EventEntity& row : object(path).getComponent<RoomEvent>()->getEventList()) ids.push_back(row.cutId);
        return ids;
    }
    void readThroughAndEnd() {
        // The play button stays up as long as a list runs, so the loop needs no count of cuts. If
        // a line takes longer than a second, the tap completes it and the next round moves on.
        while (mc->PlayButton->gameObject().activeSelf()) {
            driver.advance(1);
            tapStory();
        }
    }
};

TEST_F(RoomTapsTest, TheSetUpShowsAnObjectByItsRowsForTheScenarioAndTheHeldItems) {
    struct Case {
        bool keyHeld;
        bool clockShown;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.keyHeld ? "key held" : "no key");
        PrefUtils::saveItemHave("key", c.keyHeld);
        // The scene is started again for each case, because the objects are shown or hidden during
        // its set-up from the items held at that time.
        startMain();
        EXPECT_EQ(object("RoomObject/Rooms/Clock").activeSelf(), c.clockShown)
            << "the row for any scenario decides once its item is held";
        EXPECT_FALSE(object("RoomObject/Rooms/Corner/Vase").activeSelf()) << "every row names another scenario";
        EXPECT_TRUE(object("RoomObject/Rooms/Shelf/Book").activeSelf()) << "objects below a room object are not set up";
    }
}

TEST_F(RoomTapsTest, RoomSpritesGetTheLitMaterialUnlessTaggedOff) {
    startMain();
    struct Case {
        const char* path;
        bool lit;
    };
    for (const Case c : {Case{"RoomObject/Rooms/Corner/Vase", true}, Case{"RoomObject/PlayerSoul/Glow", true},
                         Case{"RoomObject/Rooms/Corner/Rug", false}}) {
        SCOPED_TRACE(c.path);
        GameObject& sprite = object(c.path);
        // Material and layer have to change together: a lit sprite gets both, and the rug gets
        // neither.
        EXPECT_EQ(sprite.getComponent<SpriteRenderer>()->material == "Materials/RoomLit", c.lit);
        EXPECT_EQ(sprite.layer() == RoomObjectManager::LAYER_ROOM, c.lit);
    }
}

// The common rows come after the day rows, so they act as a fallback. In round 2 the row for that
// round stands before the one for every round and is therefore tried first.
TEST_F(RoomTapsTest, AnObjectGetsItsDayRowsThenTheCommonRowsOfTheRound) {
    struct Case {
        int round;
        std::vector<std::string> shelf;
    };
    const Case cases[] = {
        {1, {"ev_shelf_open", "ev_shelf", "ev_common_all"}},
        {2, {"ev_never", "ev_common_r2", "ev_common_all"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        PrefUtils::saveRound(c.round);
        startMain();
        EXPECT_EQ(cutIdsOf("RoomObject/Rooms/Shelf"), c.shelf);
    }
    PrefUtils::saveRound(1);
    startMain();
    EXPECT_EQ(cutIdsOf("RoomObject/Rooms/Clock"), (std::vector<std::string>{"ev_never", "ev_clock_key"}))
        << "a day row is attached whatever its round column says";
}

// The list starts before the row's flags are set. The first tap thus still shows the shelf as
// shut, and only the second tap finds "opened" set and takes the earlier row.
TEST_F(RoomTapsTest, ATapPlaysTheFirstMatchingRowAndSetsItsFlagsAfterTheListStarted) {
    startInRooms();
    GameObject& shelf = object("RoomObject/Rooms/Shelf");
    tapObject(shelf);
    EXPECT_EQ(mc->getTmpTappedObject(), &shelf);
    EXPECT_EQ(panelText(), "The shelf is shut.") << "the flag was not yet set when the list's first cut ran";
    EXPECT_TRUE(mc->sceneFlagManager->getFlag("opened"));
    EXPECT_TRUE(mc->sceneFlagManager->getFlag("looked"));
    EXPECT_TRUE(mc->tmpCutFlag);
    EXPECT_FALSE(mc->touchPanel->gameObject().activeSelf()) << "no taps on the rooms while a list plays";
    // The touch panel returns only at the end of the list, and the second tap needs it.
    readThroughAndEnd();
    ASSERT_TRUE(mc->touchPanel->gameObject().activeSelf());
    tapObject(shelf);
    EXPECT_EQ(panelText(), "The shelf stands open.") << "now the first row matches";
}

TEST_F(RoomTapsTest, ACommonRowPlaysItsListFromTheCommonFolder) {
    // In round 2 the shelf's day row does not match here, so the tap falls through to the first
    // common row.
    PrefUtils::saveRound(2);
    startInRooms();
    tapObject(object("RoomObject/Rooms/Shelf"));
    EXPECT_EQ(panelText(), "Common in round two.");
}

// The key is not held, so neither of the clock's rows matches. The tap still has its visible
// effect and is remembered, but the rooms stay open because no list has begun.
TEST_F(RoomTapsTest, ATapWhoseRowsAllFailOnlyRemembersTheObject) {
    startInRooms();
    GameObject& clock = object("RoomObject/Rooms/Clock");
    ASSERT_TRUE(clock.activeInHierarchy());
    ParticleEmitter& effect = *mc->touchPanel->tapEffect;
    tapObject(clock);
    EXPECT_EQ(effect.particles().size(), 1u) << "the tap effect shows";
    const glm::vec3 screen = mc->camera->worldToScreenPoint(clock.transform().position());
    // The clock and the effect lie at different depths. Going through the screen point and back at
    // the effect's depth gives the place that covers the same spot on the screen.
    const glm::vec3 placed = mc->camera->screenToWorldPoint({screen.x, screen.y, HomeTouch::TAP_EFFECT_DEPTH});
    EXPECT_LT(glm::distance(effect.transform().position(), placed), 1e-3) << "where the finger touched";
    EXPECT_EQ(mc->getTmpTappedObject(), &clock);
    EXPECT_FALSE(mc->PlayButton->gameObject().activeSelf()) << "no list started";
    EXPECT_TRUE(mc->touchPanel->gameObject().activeSelf());
}

TEST_F(RoomTapsTest, ATapOnTheInterfaceNeverReachesTheRooms) {
    startInRooms();
    GameObject& shelf = object("RoomObject/Rooms/Shelf");
    GameObject& cover = mc->storyImage->gameObject();
    cover.setActive(true);  // a full-screen image over the rooms
    tapObject(shelf);
    EXPECT_EQ(mc->getTmpTappedObject(), nullptr);
    EXPECT_TRUE(mc->touchPanel->tapEffect->particles().empty()) << "not even the tap effect";
    EXPECT_FALSE(mc->PlayButton->gameObject().activeSelf());
    // The same tap is repeated without the cover, which shows that it was the image that held it
    // back and not a missed position.
    cover.setActive(false);
    tapObject(shelf);
    EXPECT_EQ(mc->getTmpTappedObject(), &shelf);
}

TEST_F(RoomTapsTest, HideAndShowRoomEventReachEveryObjectWithThatIdAtAnyDepth) {
    startInRooms();
    GameObject& book = object("RoomObject/Rooms/Shelf/Book");
    GameObject& vase = object("RoomObject/Rooms/Corner/Vase");
    // The vase is hidden by the set-up, so both objects are shown first to give the hiding
    // something to change. Book and vase share the id "book", whatever their names in the scene.
    mc->playCut({autoCut("event", "showRoomEvent", "book")}, "");
    EXPECT_TRUE(book.activeSelf());
    EXPECT_TRUE(vase.activeSelf());
    mc->playCut({autoCut("event", "hideRoomEvent", "book")}, "");
    EXPECT_FALSE(book.activeSelf()) << "also below another room object";
    EXPECT_FALSE(vase.activeSelf());
    EXPECT_TRUE(object("RoomObject/Rooms/Shelf").activeSelf()) << "other ids stay";
}

}  // namespace
}  // namespace corvane
