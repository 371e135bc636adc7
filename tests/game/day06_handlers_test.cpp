// Day-6 handlers played through event cuts on the fixed clock: the stairs that end the camera at
// (0, 2, -32.5) under the red back, and the dead thing handed to the player as a drawing.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameManager.hpp"
#include "game/events/GirlWorldDay01.hpp"
#include "game/events/GirlWorldDay06_Dead.hpp"
#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

// Fires day-6 events in a running main scene, each followed by a text cut whose "Resumed" shows
// when the handler is done. Each test first builds the world its handler works on under the girl
// world manager and loads it by name. The stairs are then followed over several seconds of the
// fixed clock, while the drawing handler must finish within a frame.
class Day06HandlersTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        startPastOpening();
    }
    // Some handlers need an argument, such as the item id; those without one get an empty string.
    void fire(const std::string& id, const std::string& arg = "") {
        mc->playCut({autoCut("event", id, arg), makeCut("player_text", "Resumed")}, "");
    }
    bool resumed() const { return panelText() == "Resumed"; }
};

TEST_F(Day06HandlersTest, StepupClimbsUnderTheRedBackAndEndsAtTheTopStair) {
    GameObject* root = world.createObject("RedTable", mc->girlWorldManager.get());
    root->setActive(false);
    auto* table = root->addComponent<GirlWorldDay01>();
    table->colorRedBack = Ref<GameObject>(world.createObject("colorRedBack", root));
    mc->loadGirlWorld("RedTable");
    driver.frames(1);
    // Confirms that the back is hidden after loading, so its being active after the event is the
    // handler's work. It is read before any frame has run.
    ASSERT_FALSE(table->colorRedBack->activeSelf());
    fire("girlWorld06_stepup");
    EXPECT_TRUE(table->colorRedBack->activeSelf()) << "at once";
    Transform& camera = mc->camera->transform();
    // The parts add up to 4.0 s; the extra 0.05 makes sure the landing has been reached.
    driver.advance(4.05);  // 2 + 1 + 0.7 + 0.3: the first landing
    EXPECT_NEAR(camera.position().z, -31.5f, 1e-3);
    EXPECT_NEAR(camera.position().y, 1, 1e-3);
    EXPECT_FALSE(resumed());
    // At 6.1 s in all, the second flight is over too. It goes one unit up and one along z, from
    // (1, -31.5) to (2, -32.5), and the story waits for it.
    driver.advance(2.05);
    EXPECT_NEAR(camera.position().x, 0, 1e-3);
    EXPECT_NEAR(camera.position().y, 2, 1e-3);
    EXPECT_NEAR(camera.position().z, -32.5f, 1e-3);
    EXPECT_TRUE(resumed());
}

TEST_F(Day06HandlersTest, DeadPictureItemHandsOverOnlyTheFourDeadThings) {
    GameObject* root = world.createObject("GirlWorld06_dead", mc->girlWorldManager.get());
    root->setActive(false);
    auto* dead = root->addComponent<GirlWorldDay06_Dead>();
    dead->itemDead02 = Ref<GameObject>(world.createObject("itemDead02", root));
    // Both ids get a record, so the different outcome for shell01 comes from its not being a dead
    // thing, not from a failed item lookup.
    for (const char* id : {"dead02", "shell01"}) {
        ItemEntity e;
        e.id = id;
        e.img = id;
        GameManager::listItem.push_back(e);
    }
    mc->loadGirlWorld("GirlWorld06_dead");
    driver.frames(1);

    struct Case {
        const char* itemId;
        GameObject* expectedObject;
    };
    // Stands for a drawing made before the event. In the shell01 row it must still be in place
    // afterwards.
    GameObject* before = world.createObject("drawnEarlier", root);
    for (const Case c : {Case{"dead02", dead->itemDead02.get()}, Case{"shell01", before}}) {
        SCOPED_TRACE(c.itemId);
        // Held by reference, because the handler's changes to the scene's own record are read back
        // through it.
        CurrentDrawInfo& info = mc->getCurrentDrawInfo();
        // Wipes the record so that nothing from the previous row, the item entity above all, can
        // satisfy the checks below.
        info = CurrentDrawInfo{};
        info.pictureItemObject = Ref<GameObject>(before);
        fire("girlWorld06_deadPictureItem", c.itemId);
        driver.frames(1);
        EXPECT_EQ(info.pictureItemObject.get(), c.expectedObject);
        // Expected in both rows: the item is handed over even when the picture object is left
        // unchanged.
        ASSERT_NE(info.itemEntity, nullptr);
        EXPECT_EQ(info.itemEntity->id, c.itemId);
        EXPECT_FALSE(info.cancel);
        EXPECT_TRUE(resumed()) << "an instant handler";
    }
}

}  // namespace
}  // namespace corvane
