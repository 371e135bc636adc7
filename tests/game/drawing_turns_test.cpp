// Drawing into the picture in the main scene: opening a drawing, dropping the apple from the
// inventory onto a spot of the picture world by finger, the colour choice on the wheel, the life
// cost, the reaction and the next turn; the turn a world ends by itself; the title card.
#include <gtest/gtest.h>

#include "engine/ui/Text.hpp"
#include "game/items/ItemCommon.hpp"
#include "game/items/LifeListView.hpp"
#include "game/items/RoulettePanel.hpp"
#include "game/main/StatusPanel.hpp"
#include "tests/game/items_drawing_scene.hpp"

namespace corvane {
namespace {

using State = GameManager::DrawingState;

class DrawingTurnsTest : public DrawingSceneTest {
protected:
    RoulettePanel* roulette() const { return mc->roulettePanel->getComponent<RoulettePanel>(); }
    // The wheel stopped on segment `index` by the brush button.
    void stopOn(int index) {
        roulette()->seqRotate->kill();
        roulette()->baseImage->transform().setLocalEulerAngles({0, 0, RoulettePanel::segmentCentre(index)});
        panel->drawSelect();
    }
    // The apple dragged from its row onto the picture-world object `spot`.
    void dropAppleOn(const std::string& spot) {
        const glm::vec2 target = screenOfWorldPoint(inWorld(spot)->transform().position());
        dragTo(rowScreen(0), target - glm::vec2(0, GameDefine::DROP_ITEM_Y_HOSEI));
    }
};

TEST_F(DrawingTurnsTest, OpeningADrawingWatchesThePictureWithTheInventory) {
    startMainScene();
    ASSERT_EQ(GameManager::drawingState, State::Not);
    openDrawing();
    EXPECT_EQ(GameManager::drawingState, State::Watching);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_TRUE(panel->itemListView->gameObject().activeSelf());
    ASSERT_EQ(panel->itemListView->contents->children().size(), 1u) << "the apple the opening handed over";
    EXPECT_EQ(mc->camera->transform().position(), GameDefine::cameraPositionDraw);
    ASSERT_NE(ScenarioDirector::GetCurrentPictureInfo(), nullptr);
    EXPECT_EQ(ScenarioDirector::GetCurrentPictureInfo()->turnCnt, 0);
}

TEST_F(DrawingTurnsTest, AppleDroppedOnTheHandIsColouredRedAndTheNextTurnReturnsToItsColour) {
    startMainScene();
    openDrawing();
    dropAppleOn("HitGirlHand");
    GameObject* apple = inWorld("ItemDropObject_apple_0");
    ASSERT_NE(apple, nullptr) << "the drawn item is a child of the world, named by item and turn";
    EXPECT_EQ(GameManager::drawingState, State::Not);
    EXPECT_EQ(mc->getCurrentDrawInfo().itemPositionId, "HitGirlHand");
    EXPECT_TRUE(apple->findChild("InHand")->activeSelf()) << "the look of the spot's hit rule";
    EXPECT_FALSE(apple->findChild("Normal")->activeSelf());
    EXPECT_TRUE(roulette()->gameObject().activeSelf());
    EXPECT_TRUE(panel->selectColorButton->gameObject().activeSelf());
    EXPECT_FALSE(panel->itemListView->gameObject().activeSelf());

    seconds(0.8);
    stopOn(0);  // red
    EXPECT_EQ(GameManager::drawingState, State::Reaction);
    EXPECT_EQ(GameManager::playerPower, GameDefine::LIFE_MAX - 1) << "the cost is charged before the reaction";
    EXPECT_FALSE(logged("Red."));
    seconds(1.0 + 0.1);
    auto* look = apple->getComponent<ItemCommon>();
    EXPECT_EQ(look->currentSprite->color(), GameManager::colorConverter("brown")) << "the conversion is shown";
    EXPECT_TRUE(apple->findChild("Hit")->activeSelf()) << "the drawing is finished";
    seconds(0.8);
    EXPECT_TRUE(logged("Red.")) << "the reaction is looked up with the chosen red";
    EXPECT_EQ(ScenarioDirector::GetCurrentPictureInfo()->state, "full");

    seconds(0.2);
    EXPECT_EQ(GameManager::drawingState, State::Watching) << "drawContinue notClear: the next turn";
    seconds(2.5);
    EXPECT_EQ(ScenarioDirector::GetCurrentPictureInfo()->turnCnt, 1);
    EXPECT_TRUE(roulette()->gameObject().activeSelf()) << "the same item goes straight back to its colour";
    EXPECT_EQ(panel->currentItemEntity->id, "apple");
}

}  // namespace
}  // namespace corvane
