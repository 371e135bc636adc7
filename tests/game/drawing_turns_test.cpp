// Drawing into the picture in the main scene: opening a drawing, dropping the apple from the
// inventory onto a spot of the picture world by finger, the colour choice on the wheel, the life
// cost, the reaction and the next turn; the turn a world ends by itself; the title card.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "game/items/DropObject.hpp"
#include "game/items/ItemCommon.hpp"
#include "game/items/ItemDetailPanel.hpp"
#include "game/items/LifeListView.hpp"
#include "game/items/RoulettePanel.hpp"
#include "game/main/StatusPanel.hpp"
#include "tests/game/items_drawing_scene.hpp"

namespace corvane {
namespace {

using State = GameManager::DrawingState;

// Plays drawing turns in the main scene with simulated finger input and a stepped clock. A typical
// turn opens a drawing, drops an inventory row onto a spot of the picture world, stops the colour
// wheel and lets the reaction lead to the next turn. That order matters: a drop needs an open
// drawing, and a colour needs a drop that brought up the wheel. Results are read from
// GameManager's static state, the current draw info, the picture info and the logged text. The
// parameterized fixtures derive from this one to reuse its helpers while varying one input.
class DrawingTurnsTest : public DrawingSceneTest {
protected:
    RoulettePanel* roulette() const { return mc->roulettePanel->getComponent<RoulettePanel>(); }
    // The wheel stopped on segment `index` by the brush button.
    void stopOn(int index) {
        // The rotation is killed first, as a running one could turn the wheel off the angle set on
        // the next line before the colour is taken.
        roulette()->seqRotate->kill();
        roulette()->baseImage->transform().setLocalEulerAngles({0, 0, RoulettePanel::segmentCentre(index)});
        panel->drawSelect();
    }
    // A press and release at `screen` without moving: a tap.
    void tap(glm::vec2 screen) { down(screen), up(screen); }
    glm::vec2 screenOf(Component& ui) const {
        return mc->canvasMain->canvasToScreen(ui.gameObject().getComponent<RectTransform>()->canvasPosition());
    }
    // The apple dragged from its row onto the picture-world object `spot`.
    void dropAppleOn(const std::string& spot) {
        const glm::vec2 target = screenOfWorldPoint(inWorld(spot)->transform().position());
        // The game looks for the spot DROP_ITEM_Y_HOSEI above the finger, so the finger is let go
        // that much below the target. Row 0 is whatever the inventory lists first, which is the
        // apple only while the player has it.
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
    // The state is Not rather than Drawing while the player chooses a colour; it becomes Reaction
    // only when the wheel is stopped.
    EXPECT_EQ(GameManager::drawingState, State::Not);
    EXPECT_EQ(mc->getCurrentDrawInfo().itemPositionId, "HitGirlHand");
    EXPECT_TRUE(apple->findChild("InHand")->activeSelf()) << "the look of the spot's hit rule";
    EXPECT_FALSE(apple->findChild("Normal")->activeSelf());
    EXPECT_TRUE(roulette()->gameObject().activeSelf());
    EXPECT_TRUE(panel->selectColorButton->gameObject().activeSelf());
    EXPECT_FALSE(panel->itemListView->gameObject().activeSelf());
    LifeListView* hearts = mc->statusPanel->getComponent<StatusPanel>()->lifeListView.get();
    ASSERT_EQ(hearts->lifeList.size(), 5u);
    seconds(0.2);
    EXPECT_NEAR(hearts->lifeList[4]->transform().localScale().x, 1.3f, 0.05f) << "the price: the last heart pulses";
    EXPECT_NEAR(hearts->lifeList[3]->transform().localScale().x, 0, 1e-3);

    // Together with the 0.2 s above this makes 0.8 s between the drop and the stop, the wait the
    // other tests use as well.
    seconds(0.6);
    stopOn(0);  // red
    EXPECT_EQ(GameManager::drawingState, State::Reaction);
    EXPECT_EQ(GameManager::playerPower, GameDefine::LIFE_MAX - 1) << "the cost is charged before the reaction";
    EXPECT_FALSE(logged("Red."));
    // Timeline after the stop: the heart is gone by 0.75 s, the converted colour shows by 1.1 s,
    // the reaction text is logged by 1.9 s, the state is Watching by 2.1 s and the turn count has
    // risen by 4.6 s.
    seconds(0.75);
    EXPECT_FALSE(hearts->lifeList[4]->activeSelf()) << "the heart paid burst";
    seconds(0.35);
    auto* look = apple->getComponent<ItemCommon>();
    // The chosen red only decides the reaction; the apple itself is shown in the colour red
    // converts to for this item, here brown.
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

TEST_F(DrawingTurnsTest, DrawingStatesFollowTheTurn) {
    startMainScene();
    PrefUtils::saveItemHave("stone", true);
    openDrawing();
    // Computed after openDrawing, which moves the camera: the screen point of a world position
    // depends on where the camera stands.
    const glm::vec2 hand = screenOfWorldPoint(inWorld("HitGirlHand")->transform().position()) -
                           glm::vec2(0, GameDefine::DROP_ITEM_Y_HOSEI);
    struct Step {
        const char* what;
        std::function<void()> act;
        State expected;
    };
    // The steps form one continuous turn, each starting in the state the one before it left, so
    // they cannot be reordered or run alone.
    const std::vector<Step> steps{
        {"drawing opened", [] {}, State::Watching},
        {"a drag starts from the row", [&] { down(rowScreen(0)), move(rowScreen(0) + glm::vec2(0, 40)); },
         State::Drawing},
        {"released over the panel, off the picture", [&] { up(rowScreen(0) + glm::vec2(0, 40)); }, State::Watching},
        {"dropped on the hand", [&] { dragTo(rowScreen(0), hand); }, State::Not},
        {"a colour chosen", [&] { seconds(0.8), stopOn(0); }, State::Reaction},
        {"the reaction goes on with the next turn", [&] { seconds(2.0); }, State::Watching},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(GameManager::drawingState, step.expected) << step.what;
    }
}

// Continue count, then how long the title card stands in all.
class TitleCardTest : public DrawingTurnsTest, public ::testing::WithParamInterface<std::pair<int, double>> {};

TEST_P(TitleCardTest, HoldsLongerBeforeAnyContinue) {
    const auto [continueCnt, shownSeconds] = GetParam();
    startMainScene();
    // Set before prepareDraw, which starts the timing that depends on the continue count.
    GameManager::continueCnt = continueCnt;
    mc->prepareDraw();
    GameObject* card = mc->PictureTitle.get();
    seconds(0.5 + 0.05);
    ASSERT_TRUE(card->activeSelf()) << "the card comes 0.5 s after the drawing opens";
    EXPECT_EQ(card->findChild("TitleText")->getComponent<Text>()->text, "An Apple");
    EXPECT_EQ(card->findChild("DetailText")->getComponent<Text>()->text, "She is hungry.");
    // With no continue the card stands from 0.5 s to 4.75 s. The checks fall at 0.55 + 4.15 = 4.70
    // s, when it is still up, and at 4.80 s, when it is gone. After a continue the same checks
    // fall at 3.70 s and 3.80 s.
    seconds(shownSeconds - 0.1);
    EXPECT_TRUE(card->activeSelf());
    seconds(0.1);
    EXPECT_FALSE(card->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Drawing, TitleCardTest, ::testing::Values(std::pair{0, 4.25}, std::pair{1, 3.25}));

class DrawnItemNameTest : public DrawingTurnsTest, public ::testing::WithParamInterface<int> {};

TEST_P(DrawnItemNameTest, NamesTheItemAndTheTurn) {
    const int turn = GetParam();
    startMainScene();
    openDrawing();
    // The count is written directly instead of playing the turns, and before the drop, because the
    // drop builds the object's name from it.
    ScenarioDirector::GetCurrentPictureInfo()->turnCnt = turn;
    dropAppleOn("HitDesk");
    GameObject* drawn = inWorld("ItemDropObject_apple_" + std::to_string(turn));
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->findChild("Normal")->activeSelf()) << "no hit rule for the desk: the default look";
    EXPECT_EQ(mc->getCurrentDrawInfo().pictureItemObject.get(), drawn);
}

INSTANTIATE_TEST_SUITE_P(Drawing, DrawnItemNameTest, ::testing::Values(0, 2));

TEST_F(DrawingTurnsTest, TheLastLifeIsSpentOnTheColourAndTheNextTurnIsDeath) {
    startMainScene();
    // Without the apple the stone moves up to row 0, the row that dropAppleOn drags whatever item
    // it holds.
    PrefUtils::saveItemHave("apple", false);
    PrefUtils::saveItemHave("stone", true);
    GameManager::setLife(1);
    openDrawing();
    dropAppleOn("HitDesk");  // the only row: the stone
    seconds(0.8);
    stopOn(0);
    // 1 - 2 would be -1; the life is held at 0, which the death check after the reaction depends
    // on.
    EXPECT_EQ(GameManager::playerPower, 0) << "a cost of 2 on a life of 1 stops at 0";
    seconds(1.9);
    EXPECT_TRUE(logged("Nothing happened.")) << "the reaction still plays; no row matches the stone";
    EXPECT_TRUE(logged("The light went out.")) << "drawJudge with no life left";
    EXPECT_EQ(GameManager::drawingState, State::Reaction) << "no next turn opens";
}

// A reaction row whose cut list has no cuts (an empty file, or none at all) would leave the turn
// waiting for a drawContinue that never comes: the picture takes the common no-reaction path.
class ReactionWithoutCutsTest : public DrawingTurnsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReactionWithoutCutsTest, PlaysTheCommonNoReactionAndTheNextTurnOpens) {
    const std::string list = content / "Scenario/Cut/d01/r01/reaction/m01/r_red.csv";
    // The list is emptied down to its header or removed before the scene starts, so that the scene
    // never sees the original cuts.
    if (GetParam())
        write("Scenario/Cut/d01/r01/reaction/m01/r_red.csv", kCutHeader);
    else
        std::filesystem::remove(list);
    startMainScene();
    openDrawing();
    dropAppleOn("HitGirlHand");
    seconds(0.8);
    stopOn(0);  // red: the row of r_red
    seconds(2.5);
    EXPECT_TRUE(logged("Nothing happened."));
    // "full" comes from the reaction row and not from its cuts, so it is set although the common
    // no-reaction text was played instead.
    EXPECT_EQ(ScenarioDirector::GetCurrentPictureInfo()->state, "full") << "the row's result still holds";
    seconds(3);
    EXPECT_EQ(GameManager::drawingState, State::Watching) << "the next turn";
}

// The generator gives the two cases readable names in place of the parameter's index.
INSTANTIATE_TEST_SUITE_P(Drawing, ReactionWithoutCutsTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "EmptyList" : "MissingList"; });

TEST_F(DrawingTurnsTest, AWorldEndingTheTurnDrawsNothingForFree) {
    startMainScene();
    openDrawing();
    GirlWorld* w = mc->getGirlWorld();
    // The state is forced by hand to show that a request raised outside Watching is neither acted
    // on nor dropped: it stays pending until the state allows it.
    GameManager::drawingState = State::Reaction;
    w->setGirlForceTurn(true);
    driver.frames(2);
    EXPECT_TRUE(w->isGirlForceTurn()) << "nothing happens outside Watching";
    GameManager::drawingState = State::Watching;
    // One frame in Watching is enough to consume the pending request, clear the flag and go
    // straight to Reaction without a drop or a wheel.
    driver.frames(1);
    EXPECT_FALSE(w->isGirlForceTurn());
    EXPECT_EQ(GameManager::drawingState, State::Reaction);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    // With nothing drawn, the item "dummy" stands in, so the ordinary reaction lookup can run; it
    // costs no life.
    EXPECT_EQ(mc->getCurrentDrawInfo().itemEntity->id, "dummy");
    seconds(1.9);
    EXPECT_TRUE(logged("Too slow.")) << "the reaction of the item dummy with no colour";
    EXPECT_EQ(GameManager::playerPower, GameDefine::LIFE_MAX);
}

TEST_F(DrawingTurnsTest, AWorldEndingTheTurnTakesBackThePlacedItem) {
    startMainScene();
    openDrawing();
    dropAppleOn("HitGirlHand");
    seconds(0.8);
    stopOn(0);
    // The drawn apple stays in the world through the turn change, because the next turn goes on
    // with the same item at its colour choice.
    seconds(4.5);  // red: the next turn, straight on the apple's colour, state Watching
    ASSERT_EQ(GameManager::drawingState, State::Watching);
    GameObject* placed = mc->getCurrentDrawInfo().pictureItemObject.get();
    ASSERT_NE(placed, nullptr);
    mc->getGirlWorld()->setGirlForceTurn(true);
    driver.frames(2);
    EXPECT_EQ(mc->getCurrentDrawInfo().pictureItemObject.get(), nullptr);
    EXPECT_EQ(inWorld("ItemDropObject_apple_0"), nullptr);
    // The first turn's cost of 1 is not given back when the item is removed, and the forced end
    // adds nothing to it.
    EXPECT_EQ(GameManager::playerPower, GameDefine::LIFE_MAX - 1) << "only the red was paid for";
}

TEST_F(DrawingTurnsTest, TwoStopsWithinTwoSecondsChargeTheLifeCostOnce) {
    startMainScene();
    openDrawing();
    dropAppleOn("HitDesk");
    seconds(0.8);
    stopOn(1);
    seconds(1.0);
    // The wheel is switched on by hand so that a second stop can come 1 s after the first, while
    // the first is still being carried out.
    roulette()->gameObject().setActive(true);
    stopOn(2);
    // The second stop is ignored as a whole: segment 2 replaces neither the colour nor the cost
    // taken for segment 1.
    EXPECT_EQ(mc->getCurrentDrawInfo().itemColorId, "yellow") << "the first stop's colour";
    seconds(3);
    EXPECT_EQ(GameManager::playerPower, GameDefine::LIFE_MAX - 1);
}

// Continue count, then whether the drag hint comes.
class DragHintTest : public DrawingTurnsTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(DragHintTest, ShowsOnDayOneBeforeAnyContinueOnly) {
    const auto [continueCnt, shows] = GetParam();
    startMainScene();
    GameManager::continueCnt = continueCnt;
    mc->prepareDraw();
    seconds(2.5 + 0.05);  // the panel opens 2.5 s after the drawing
    Image* hint = panel->guideDrag.get();
    // An ASSERT, since the fading checks below make sense only when the hint's presence is as
    // expected.
    ASSERT_EQ(hint->gameObject().activeSelf(), shows);
    if (!shows) return;
    EXPECT_FLOAT_EQ(hint->color().a, 0);
    // Times since the panel opened: the hint waits until 2.5 s, is full at 3.0 s, starts to fade
    // at 8.0 s and is gone at 8.5 s. The checks fall at about 2.45, 3.05, 7.95 and 8.55 s, just
    // beside each change.
    seconds(2.4);
    EXPECT_LT(hint->color().a, 0.1f) << "still waiting";
    seconds(0.6);
    EXPECT_NEAR(hint->color().a, 1, 1e-3) << "faded in over 0.5 s after 2.5 s";
    seconds(4.9);
    EXPECT_NEAR(hint->color().a, 1, 1e-3) << "shown for 5 s";
    seconds(0.6);
    EXPECT_NEAR(hint->color().a, 0, 1e-3) << "gone 8.5 s after the panel opened";
}

INSTANTIATE_TEST_SUITE_P(Drawing, DragHintTest, ::testing::Values(std::pair{0, true}, std::pair{1, false}));

TEST_F(DrawingTurnsTest, PreviewKeepsItsOwnColoursOnlyWhenTheItemSaysSo) {
    struct Case {
        const char* item;  // the apple's orgColor is "0", the stone's "1"; both look authored gray
        Color previewed;
    };
    startMainScene();
    PrefUtils::saveItemHave("stone", true);
    openDrawing();
    const glm::vec2 desk =
        screenOfWorldPoint(inWorld("HitDesk")->transform().position()) - glm::vec2(0, GameDefine::DROP_ITEM_Y_HOSEI);
    int row = 0;
    for (const Case& c : {Case{"apple", GameManager::colorConverter("draw_alpha")},
                          Case{"stone", Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}}}) {
        // The inventory lists the apple first and the stone second, so the row index follows the
        // order of the cases.
        const glm::vec2 from = rowScreen(row++);
        down(from);
        move(from + glm::vec2(0, 30));
        move(desk);
        move(desk);
        GameObject* preview = world.find("ItemDropObject");
        ASSERT_NE(preview, nullptr) << c.item;
        EXPECT_EQ(preview->findChild("Normal")->getComponent<SpriteRenderer>()->color(), c.previewed) << c.item;
        // The finger returns to the panel before letting go, so nothing is drawn and the drawing
        // stays open for the next item. The 0.6 s below gives the dragged copy time to fly back.
        move(from + glm::vec2(0, 30));
        up(from + glm::vec2(0, 30));
        seconds(0.6);
    }
}

TEST_F(DrawingTurnsTest, WithNothingToDrawTheDrawingDoesNotOpen) {
    startMainScene();
    GameManager::deleteAllItem();
    mc->prepareDraw();
    seconds(1);
    EXPECT_TRUE(logged("Nothing to draw."));
    EXPECT_EQ(GameManager::drawingState, State::Not);
    // The refusal comes before any picture battle is begun, so there is no picture info to read a
    // turn count from.
    EXPECT_EQ(ScenarioDirector::GetCurrentPictureInfo(), nullptr);
}

// Round, then how far a drag of (100, 50) pixels on the picture moves the frame camera.
class FrameCameraDragTest : public DrawingTurnsTest, public ::testing::WithParamInterface<std::pair<int, glm::vec2>> {};

TEST_P(FrameCameraDragTest, PansAgainstTheFingerInRoundTwoOnly) {
    const auto [round, moved] = GetParam();
    startMainScene(round);
    openDrawing();
    const glm::vec2 start{320, 700};
    down(start);
    move(start + glm::vec2(20, 10));  // the drag begins here
    // The baseline is taken after the short move that starts the drag, so only the (100, 50)
    // pixels that follow are measured.
    const glm::vec3 before = mc->frameCamera->transform().position();
    // Four equal parts add up to exactly (100, 50). In round 2 that moves the camera by (-1,
    // -0.5): 0.01 units per pixel, against the finger's direction.
    for (int i = 1; i <= 4; ++i) move(start + glm::vec2(20, 10) + glm::vec2(100, 50) * (i / 4.0f));
    EXPECT_FALSE(world.findObjectOfType<DropObject>()->dragging) << "a drag that carries no item previews nothing";
    EXPECT_EQ(world.find("ItemDropObject"), nullptr);
    up(start + glm::vec2(120, 60));
    const glm::vec3 after = mc->frameCamera->transform().position();
    EXPECT_NEAR(after.x - before.x, moved.x, 1e-3);
    EXPECT_NEAR(after.y - before.y, moved.y, 1e-3);
    EXPECT_EQ(after.z, before.z);
}

INSTANTIATE_TEST_SUITE_P(Drawing, FrameCameraDragTest,
                         ::testing::Values(std::pair{1, glm::vec2{0, 0}}, std::pair{2, glm::vec2{-1, -0.5f}}));

TEST_F(DrawingTurnsTest, RefusedSpotsShowNoPreviewAndTakeNoDrop) {
    startMainScene();
    // Only the stone is left in the inventory, so row 0 carries an item that this part of the wall
    // refuses.
    PrefUtils::saveItemHave("apple", false);
    PrefUtils::saveItemHave("stone", true);
    openDrawing();
    const glm::vec2 wall = screenOfWorldPoint(inWorld("Wall")->transform().position() + glm::vec3(-4, 3, 0)) -
                           glm::vec2(0, GameDefine::DROP_ITEM_Y_HOSEI);
    down(rowScreen(0));
    for (int i = 1; i <= 4; ++i) move(rowScreen(0) + (wall - rowScreen(0)) * (i / 4.0f));
    move(wall);
    GameObject* preview = world.find("ItemDropObject");
    EXPECT_EQ(preview, nullptr) << "the preview stays hidden over the wall";
    // The flag agrees with the missing preview: while no preview shows, the dragged copy on the
    // canvas stands for the item instead.
    EXPECT_FALSE(GameManager::currentDragItemActive);
    GameObject* copy = world.find("CanvasMain/DraggingObject");
    ASSERT_NE(copy, nullptr) << "the dragged copy shows instead";
    up(wall);
    EXPECT_EQ(GameManager::drawingState, State::Watching) << "the player may drag again";
    EXPECT_EQ(mc->getCurrentDrawInfo().itemEntity, nullptr) << "no drawing started";
    EXPECT_FALSE(roulette()->gameObject().activeSelf());
}

TEST_F(DrawingTurnsTest, PreviewPopsInOncePerEntryAndASecondDragEndsTheFlyingCopy) {
    startMainScene();
    openDrawing();
    // Gives the finger position for a spot, lowered by the same offset as in dropAppleOn so that
    // the lookup above the finger hits it.
    auto lifted = [this](const char* spot) {
        return screenOfWorldPoint(inWorld(spot)->transform().position()) - glm::vec2(0, GameDefine::DROP_ITEM_Y_HOSEI);
    };
    const glm::vec2 row = rowScreen(0);
    down(row);
    move(row + glm::vec2(0, 30));
    move(lifted("HitDesk"));
    move(lifted("HitDesk"));
    GameObject* preview = world.find("ItemDropObject");
    ASSERT_NE(preview, nullptr);
    // The scale grows from 0 to 1 within 0.4 s, so a value below 0.5 right after entering tells a
    // fresh preview from one that was already there.
    EXPECT_LT(preview->transform().localScale().x, 0.5f) << "popping in from 0";
    seconds(0.4);
    EXPECT_FLOAT_EQ(preview->transform().localScale().x, 1);
    EXPECT_TRUE(preview->findChild("Normal")->activeSelf());
    // Going from one spot straight to another keeps the same preview and only switches which look
    // is active; leaving the picture destroys it, and that is what restarts the pop-in.
    move(lifted("HitGirlHand"));
    move(lifted("HitGirlHand"));
    EXPECT_FLOAT_EQ(preview->transform().localScale().x, 1) << "a new spot is no new pop-in";
    EXPECT_TRUE(preview->findChild("InHand")->activeSelf()) << "the look follows the spot";

    move(row + glm::vec2(0, 30));  // back over the panel: out of the drop area
    EXPECT_EQ(world.find("ItemDropObject"), nullptr);
    move(lifted("HitDesk"));
    move(lifted("HitDesk"));
    GameObject* again = world.find("ItemDropObject");
    ASSERT_NE(again, nullptr) << "entering again makes a new preview";
    EXPECT_LT(again->transform().localScale().x, 0.5f) << "which pops in again";

    move(row + glm::vec2(0, 30));
    up(row + glm::vec2(0, 30));
    // Held as a Ref because it turns false once its object is destroyed. The second drag makes a
    // copy with the same name, so a search by name could not tell that the first one is gone.
    const Ref<GameObject> flying = world.find("CanvasMain/DraggingObject");
    ASSERT_TRUE(flying) << "the copy flies back to its row";
    // Pressed again with no time in between, so the first copy is still on its way back.
    down(row);
    move(row + glm::vec2(0, 30));
    driver.frames(1);
    EXPECT_FALSE(flying) << "the second drag ended the first copy at once";
    EXPECT_NE(world.find("CanvasMain/DraggingObject"), nullptr) << "and made its own";
    up(row + glm::vec2(0, 30));
}

// Where the tap that closes the item detail lands: on the panel's sketch, or beside the panel.
class DetailPanelTapTest : public DrawingTurnsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DetailPanelTapTest, ATappedRowShowsTheItemAndATapClosesItSoTheDragWorksAgain) {
    startMainScene();
    openDrawing();
    tap(rowScreen(0));
    ItemDetailPanel* detail = mc->detailPanel();
    ASSERT_TRUE(detail->gameObject().activeSelf()) << "a tap on a row shows its item";
    EXPECT_EQ(detail->titleText->text, "Apple");
    const glm::vec2 where =
        std::string(GetParam()) == "on the panel" ? screenOf(*detail->itemImage) : glm::vec2(40, 1100);
    tap(where);
    EXPECT_FALSE(detail->gameObject().activeSelf()) << "a tap " << GetParam() << " closes it";
    EXPECT_EQ(GameManager::drawingState, State::Watching);
    // A real drop, not just the hidden panel, shows that the closed detail no longer keeps input
    // from the picture.
    dropAppleOn("HitGirlHand");
    EXPECT_NE(inWorld("ItemDropObject_apple_0"), nullptr) << "the picture takes the drop again";
}

INSTANTIATE_TEST_SUITE_P(Drawing, DetailPanelTapTest, ::testing::Values("on the panel", "beside the panel"));

TEST_F(DrawingTurnsTest, CancellingTheColourTakesTheItemBackAtNoCost) {
    startMainScene();
    openDrawing();
    dropAppleOn("HitGirlHand");
    seconds(0.5);
    Button* cancel = panel->cancelButton.get();
    ASSERT_TRUE(cancel->gameObject().activeInHierarchy()) << "the choice offers its cancel";
    // The button is tapped through the input path, so the test also needs it to be reachable on
    // screen, not merely active.
    tap(screenOf(*cancel));
    driver.frames(1);
    EXPECT_EQ(GameManager::drawingState, State::Watching) << "watching again, the turn goes on";
    EXPECT_EQ(inWorld("ItemDropObject_apple_0"), nullptr) << "the dropped apple is taken back";
    // The item entity is cleared along with the placed object; otherwise the draw info would still
    // describe a drawing that was called off.
    EXPECT_EQ(mc->getCurrentDrawInfo().itemEntity, nullptr);
    EXPECT_EQ(GameManager::playerPower, GameDefine::LIFE_MAX) << "nothing is charged";
    EXPECT_TRUE(panel->itemListView->gameObject().activeSelf()) << "the inventory is offered again";
    EXPECT_FALSE(panel->selectColorButton->gameObject().activeSelf());
    EXPECT_FALSE(cancel->gameObject().activeSelf());
    // The state and the inventory return within one frame, but the wheel takes a little longer to
    // leave, hence the wait before checking it.
    seconds(0.6);
    EXPECT_FALSE(roulette()->gameObject().activeSelf()) << "the wheel has gone";
    for (const Ref<GameObject>& heart : mc->statusPanel->getComponent<StatusPanel>()->lifeListView->lifeList)
        EXPECT_FLOAT_EQ(heart->transform().localScale().x, 1) << "no heart pulses with a price";
    // Cancelling does not use up the turn, so the apple dropped again below gets the same name,
    // ending in 0.
    EXPECT_EQ(ScenarioDirector::GetCurrentPictureInfo()->turnCnt, 0);

    dropAppleOn("HitGirlHand");
    ASSERT_NE(inWorld("ItemDropObject_apple_0"), nullptr) << "the apple can be drawn again";
    seconds(0.8);
    stopOn(0);
    // Two drops but a single chosen colour: the cost belongs to the stop of the wheel and not to
    // the drop.
    EXPECT_EQ(GameManager::playerPower, GameDefine::LIFE_MAX - 1) << "and costs only once";
    EXPECT_FALSE(cancel->gameObject().activeSelf()) << "a chosen colour cannot be cancelled";
}

// Every way a drag of a row can end.
TEST_F(DrawingTurnsTest, NoDraggedCopyOutlastsItsDrag) {
    struct Case {
        const char* how;
        std::function<void()> drag;
    };
    const std::vector<Case> cases{
        {"dropped where the last hover saw no spot",
         [this] {
             const glm::vec2 hand = screenOfWorldPoint(inWorld("HitGirlHand")->transform().position()) -
                                    glm::vec2(0, GameDefine::DROP_ITEM_Y_HOSEI);
             down(rowScreen(0));
             move(rowScreen(0) + glm::vec2(0, 30));
             // onto the hand and let go in the same frame: the drop finds the spot, no hover did
             input().move(input().screenToWindow(hand));
             // The raw input calls queue the move and the release without a frame between them.
             // The down and move helpers are avoided here, since a hover might then be handled
             // before the drop.
             input().up(input().screenToWindow(hand));
             driver.frames(1);
         }},
        {"dropped on the hand", [this] { dropAppleOn("HitGirlHand"); }},
        {"let go off the picture", [this] { dragTo(rowScreen(0), rowScreen(0) + glm::vec2(0, 40)); }},
        {"held while the panel closes under it",
         [this] {
             down(rowScreen(0));
             move(rowScreen(0) + glm::vec2(0, 40));
             // The panel goes inactive with the finger still down, and a frame passes before the
             // release, so the drag has to be cleaned up even though its row is no longer active.
             panel->gameObject().setActive(false);
             driver.frames(1);
             up(rowScreen(0) + glm::vec2(0, 40));
         }},
    };
    for (const Case& c : cases) {
        // Each case starts the scene and the drawing anew, because a case may leave an item placed
        // or the panel closed.
        startMainScene();
        openDrawing();
        c.drag();
        // One second is longer than the copy's flight back to its row, so a copy found after it
        // was left behind and is not merely still flying.
        seconds(1);
        EXPECT_EQ(world.find("CanvasMain/DraggingObject"), nullptr) << c.how;
        EXPECT_FALSE(mc->detailPanel()->gameObject().activeSelf()) << c.how << ": a drag is no tap on its row";
    }
}

}  // namespace
}  // namespace corvane
