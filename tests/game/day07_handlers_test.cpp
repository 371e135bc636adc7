// Day-7 and day-8 handlers played through event cuts on the fixed clock: the walks up to the girl
// (beside day 6's), the last turn of the view and the tapped shell saved as the last item.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/main/RoomEvent.hpp"
#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

class Day07HandlersTest : public MainSceneTest {
protected:
    // On the shipped day-1 world, which day 6's climb to her also needs.
    void SetUp() override {
        const std::filesystem::path shipped = std::filesystem::path(CORVANE_SOURCE_DIR) / "content";
        MainSceneTest::SetUp();
        for (const char* tree : {"Templates/Worlds", "Textures/World01"}) {
            std::filesystem::create_directories(content / tree);
            std::filesystem::copy(shipped / tree, content / tree, std::filesystem::copy_options::recursive);
        }
        startPastOpening();
        GameObject* table = instantiate(world, "Templates/Worlds/GirlWorld01", mc->girlWorldManager.get());
        ASSERT_NE(table, nullptr);
        table->setName("ShippedWorld01");
        mc->loadGirlWorld("ShippedWorld01");
        driver.frames(1);
    }
    void fire(const std::string& id) {
        fired = id;
        mc->playCut({autoCut("event", id), makeCut("player_text", "Resumed after " + id)}, "");
    }
    bool resumed() const { return panelText() == "Resumed after " + fired; }
    glm::vec3 cameraAt() const { return mc->camera->transform().position(); }
    // The camera's turn about the vertical, in (-180, 180].
    float cameraYaw() const {
        const float y = std::fmod(mc->camera->transform().eulerAngles().y, 360.0f);
        return y > 180 ? y - 360 : (y <= -180 ? y + 360 : y);
    }
    std::string fired;
};

// Each walk: where the camera stands after its first climb (the second target), where it ends,
// and when the story goes on. Day 7's climb stops half a unit short of day 6's at each landing.
TEST_F(Day07HandlersTest, TheWalksEndWhereTheirLastStepLands) {
    struct Case {
        const char* event;
        double secondTargetAt;
        glm::vec3 secondTarget;
        double endsAt;
        glm::vec3 end;
    };
    for (const Case c : {Case{"girlWorld06_stepup", 4.0, {0, 1, -31.5f}, 6.0, {0, 2, -32.5f}},
                         Case{"girlWorld07_step", 4.0, {0, 1, -31}, 6.0, {0, 2, -32}},
                         Case{"girlWorld07_turnAndStep", 3.5, {0, 3, -33}, 5.5, {0, 4, -34}}}) {
        SCOPED_TRACE(c.event);
        mc->camera->transform().setPosition(GameDefine::cameraInitPosition);
        mc->camera->transform().setEulerAngles({0, 0, 0});
        fire(c.event);
        driver.advance(c.secondTargetAt + 0.05);
        EXPECT_LT(glm::distance(cameraAt(), c.secondTarget), 1e-3);
        driver.advance(c.endsAt - c.secondTargetAt - 0.1);
        EXPECT_FALSE(resumed());
        driver.advance(0.1);
        EXPECT_LT(glm::distance(cameraAt(), c.end), 1e-3);
        EXPECT_TRUE(resumed());
    }
}

TEST_F(Day07HandlersTest, TheLastLookTurnsTheViewAwayOverThreeSeconds) {
    mc->camera->transform().setEulerAngles({0, 0, 0});
    fire("girlWorld08_cameraMoveLast");
    driver.advance(1.5);
    EXPECT_FALSE(resumed());
    EXPECT_LT(cameraYaw(), -1.0f);
    driver.advance(1.55);
    EXPECT_NEAR(cameraYaw(), -27, 1e-2);
    EXPECT_TRUE(resumed());
}

TEST_F(Day07HandlersTest, TheTappedShellBecomesTheLastSavedItemInItsColouredPicture) {
    PrefUtils::saveLastItemSave("apple");
    GameObject* shell = world.createObject("ShellOnTheSill", mc->RoomObject.get());
    shell->addComponent<RoomEvent>()->itemId = "shell07";
    auto* look = world.createObject("Look", shell)->addComponent<SpriteRenderer>();
    look->sprite = "Textures/Item/shell07_dessan";
    mc->tmpTappedObject = Ref<GameObject>(shell);
    fire("girlWorld07_setSaveShellCurrentItem");
    EXPECT_EQ(PrefUtils::loadLastItemSave(), "shell07");
    EXPECT_EQ(look->sprite, "Textures/Item/shell07_color");
    EXPECT_TRUE(resumed()) << "an instant handler";

    // A tap on something that names no item saves nothing.
    PrefUtils::saveLastItemSave("apple");
    mc->tmpTappedObject = Ref<GameObject>(world.createObject("Wall", mc->RoomObject.get()));
    fire("girlWorld07_setSaveShellCurrentItem");
    EXPECT_EQ(PrefUtils::loadLastItemSave(), "apple");
}

}  // namespace
}  // namespace corvane
