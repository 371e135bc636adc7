// The effect layer that events flash inside their own sequences: the soul-damage overlay's steps
// take their place in the caller's sequence, and the layer never takes a tap.
#include <gtest/gtest.h>

#include "engine/core/FixedStepDriver.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/main/EffectManager.hpp"

namespace corvane {
namespace {

// Steps are appended to a sequence the test owns, and the fixed clock then plays them while the
// test reads the overlay's active flag and colour. The fixture builds a layer with two image
// children and an effect manager, and runs one frame, so each test begins after the manager has
// had its first frame. Only the overlay is handed to the manager; the cage is just a child image
// of the same layer.
class EffectLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* layer = world.createObject("EffectLayer");
        layer->addComponent<Canvas>();
        overlay = world.createObject("SoulDamage", layer)->addComponent<Image>();
        cage = world.createObject("Birdcage", layer)->addComponent<Image>();
        effects = layer->addComponent<EffectManager>();
        effects->soulDamage = overlay;
        overlay->setColor(Color{1, 0, 0, 0});
        driver.frames(1);
    }
    World world;
    FixedStepDriver driver{world};
    EffectManager* effects = nullptr;
    Image* overlay = nullptr;
    Image* cage = nullptr;
};

TEST_F(EffectLayerTest, AtStartTheOverlayIsOffAndNoImageTakesTaps) {
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_FALSE(overlay->raycastTarget);
    EXPECT_FALSE(cage->raycastTarget);
}

// The caller's interval ends at 0.2 s, the alpha is full at 0.3 s and back at zero by 0.8 s. The
// readings fall at 0.15, 0.25, 0.3, 0.65 and 0.85 s, on either side of these turns.
TEST_F(EffectLayerTest, AFlashComesInOverATenthAndGoesOutOverHalfASecondAfterTheCallersSteps) {
    auto seq = Sequence::create(&world);
    seq->appendInterval(0.2);
    effects->showSoulDamage(*seq);
    effects->hideSoulDamage(*seq);
    EXPECT_FALSE(overlay->gameObject().activeSelf()) << "nothing changes before the steps are reached";
    driver.advance(0.15);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    driver.advance(0.1);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_GT(overlay->color().a, 0.2f);
    EXPECT_LT(overlay->color().a, 0.95f) << "halfway into its tenth of a second";
    driver.advance(0.05);
    EXPECT_NEAR(overlay->color().a, 1, 0.05);
    EXPECT_EQ(overlay->color().r, 1) << "only the alpha changes";
    driver.advance(0.35);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_LT(overlay->color().a, 0.5f);
    driver.advance(0.2);
    EXPECT_FALSE(overlay->gameObject().activeSelf()) << "off after half a second of fading";
    EXPECT_NEAR(overlay->color().a, 0, 1e-4);
}

// An interval longer than the two frames run here would keep the sequence playing, so an ended
// sequence shows that nothing was added.
TEST_F(EffectLayerTest, TheBirdcageStepAppendsNothing) {
    auto seq = Sequence::create(&world);
    effects->showBirdcage(*seq);
    driver.frames(2);
    EXPECT_FALSE(seq->isPlaying()) << "an empty sequence ends at once";
}

}  // namespace
}  // namespace corvane
