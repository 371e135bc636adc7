// The player's soul among the room objects: its appearance, the double pulse that resumes the
// story, its removal with the other room objects, and its colour.
#include <gtest/gtest.h>

#include "engine/render/Light.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/util/TobelUtils.hpp"
#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

// The soul's events are fired in the running scene while one object's active flag, scale and light
// are read on the fixed clock. The fixture takes that object from the room object manager after
// the opening, and reads its scale from the x axis alone. A text cut behind each fired event shows
// whether the story was held.
class SoulHandlersTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        startPastOpening();
        soul = mc->roomObjectManager->playerSoul.get();
    }
    void fire(const std::string& id) { mc->playCut({autoCut("event", id), makeCut("player_text", "Resumed")}, ""); }
    bool resumed() const { return panelText() == "Resumed"; }
    float scale() const { return soul->transform().localScale().x; }
    GameObject* soul = nullptr;
};

// The scale starts at zero within the call and reaches one about half a second later, while the
// next line is already on the panel.
TEST_F(SoulHandlersTest, TheSoulGrowsInFreelyWhenItAppears) {
    fire("showLife");
    EXPECT_TRUE(soul->activeSelf());
    EXPECT_EQ(scale(), 0);
    EXPECT_TRUE(resumed()) << "nothing holds the story";
    driver.advance(0.55);
    EXPECT_FLOAT_EQ(scale(), 1);
}

// Both pulses peak near 2 but come to rest at different sizes, 0.5 after the first and 0.3 after
// the second, so the last size proves that both have run.
TEST_F(SoulHandlersTest, TheDoublePulseEndsSmallAndResumes) {
    // A value other than zero is set first, so the zero read after the event must come from the
    // handler.
    soul->getComponent<Light>()->intensity = 2;
    fire("onOffLife");
    EXPECT_TRUE(soul->activeSelf());
    EXPECT_EQ(soul->getComponent<Light>()->intensity, 0);
    driver.advance(0.32);
    EXPECT_NEAR(scale(), 2, 0.1);
    driver.advance(1.0);
    EXPECT_NEAR(scale(), 0.5f, 0.05);
    driver.advance(0.5 + 0.3);
    EXPECT_NEAR(scale(), 2, 0.1);
    EXPECT_FALSE(resumed());
    driver.advance(1.0);
    EXPECT_NEAR(scale(), 0.3f, 1e-3);
    EXPECT_TRUE(resumed()) << "after 3.4 s";
}

TEST_F(SoulHandlersTest, RemovingTheSoulTakesEveryRoomObjectWithIt) {
    // Shows the soul first, so that the event has something to hide.
    TobelUtils::showSimpleSprite(mc->RoomObject.get(), "PlayerSoul");
    fire("deleteLifeAndShowStatus");
    for (GameObject* child : mc->RoomObject->children()) EXPECT_FALSE(child->activeSelf()) << child->name();
}

TEST_F(SoulHandlersTest, TheSoulsLightAndSpriteTakeTheColourTogether) {
    const Color violet{0.5f, 0, 1, 1};
    // Called directly on the manager, with no cut around it. The intensity jumps to 3 at once,
    // while the colour is compared only after 0.55 s and must match its target exactly.
    mc->roomObjectManager->showSoulColor(violet);
    Light& light = *soul->getComponent<Light>();
    EXPECT_EQ(light.intensity, 3);
    driver.advance(0.55);
    EXPECT_EQ(light.color(), violet);
    EXPECT_EQ(soul->findChild("Glow")->getComponent<SpriteRenderer>()->color(), violet);
}

}  // namespace
}  // namespace corvane
