// Pointer events from the queue to the handlers: clicks, the order of a drag with its hover and
// drop, and taps that do or do not reach the world behind the UI.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/PointerHandlers.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "tests/engine/ui_test_support.hpp"

namespace corvane {
namespace {

using testing_ui::UiWorld;

// Checks which handlers and listeners a pointer gesture reaches, and in what order. Drag and drop
// components write "object:event" lines through note() into one shared journal, so events from
// different objects end up in a single sequence that a test can compare whole. The fixture points
// the journal at its own log for the length of a test; while the pointer is null, note() records
// nothing. The click and world tests count callbacks instead, setting UI clicks against the two
// ways the world learns of a press: polling the EventSystem each frame and listening to
// onWorldPointer.
std::vector<std::string>* journal = nullptr;
void note(const GameObject& g, const std::string& what) {
    if (journal) journal->push_back(g.name() + ":" + what);
}

// An inventory row: dragging it floats a copy that follows the pointer.
class DragSource : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    // Set by onBeginDrag and used by onDrag, which relies on the begin event coming first.
    GameObject* copy = nullptr;
    // Copies of the events in order of arrival: the begin at index 0, then the drags, then the
    // end.
    std::vector<PointerEventData> seen;

    void onBeginDrag(PointerEventData& e) override {
        note(gameObject(), "begin");
        seen.push_back(e);
        Canvas* canvas = rootCanvasOf(gameObject());
        copy = world().createObject("DraggingObject", &canvas->gameObject());
        auto* rt = copy->addComponent<RectTransform>();
        // With both anchors in the canvas's lower-left corner, the anchored position is measured
        // from there, so the result of screenToCanvas can be assigned directly.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = {80, 80};
        rt->setAnchoredPosition(canvas->screenToCanvas(e.position));
        // The copy sits right under the pointer. If it took raycasts, it would cover the drop
        // area, which would then get neither the enter nor the drop.
        copy->addComponent<CanvasGroup>()->blocksRaycasts = false;
        copy->addComponent<Image>();
    }
    void onDrag(PointerEventData& e) override {
        note(gameObject(), "drag");
        seen.push_back(e);
        Canvas* canvas = rootCanvasOf(gameObject());
        copy->getComponent<RectTransform>()->setAnchoredPosition(canvas->screenToCanvas(e.position));
    }
    void onEndDrag(PointerEventData& e) override {
        note(gameObject(), "end");
        seen.push_back(e);
    }
};

// The drop area over the picture.
class DropTarget : public Component, public PointerEnterHandler, public PointerExitHandler, public DropHandler {
public:
    std::vector<PointerEventData> drops;
    void onPointerEnter(PointerEventData& e) override {
        // pointerDrag is set while something is being dragged, so the journal tells a hover during
        // a drag from a plain one.
        note(gameObject(), e.pointerDrag ? "enter-dragging" : "enter");
    }
    void onPointerExit(PointerEventData&) override { note(gameObject(), "exit"); }
    void onDrop(PointerEventData& e) override {
        note(gameObject(), "drop");
        drops.push_back(e);
    }
};

class UiEventsTest : public ::testing::Test {
protected:
    // The log belongs to the fixture object, which is new for each test, so no entries carry over;
    // TearDown clears the pointer before the log is destroyed.
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> log;
};

// Walks one drag through entering, moving within, leaving and re-entering the area, which spans x
// 300 to 500 and y 500 to 700. Begin comes before the first enter, and on release the drop comes
// before the end, so a drop handler runs while the drag is still under way.
TEST_F(UiEventsTest, DragReachesTheDropAreaThroughTheFloatingCopy) {
    UiWorld ui;
    GameObject* list = ui.box("List", {0, 0}, {640, 200});
    auto* row = ui.box("Row", {50, 50}, {100, 100}, list)->addComponent<DragSource>();
    auto* area = ui.box("Area", {300, 500}, {200, 200})->addComponent<DropTarget>();

    ui.down({100, 100});
    ui.move({105, 100});
    EXPECT_TRUE(log.empty()) << "5 pixels is not yet a drag";
    ui.move({130, 100});
    ui.move({400, 600});
    ui.move({420, 620});
    // y 900 is above the area's top edge at 700, so this move causes the exit.
    ui.move({100, 900});
    ui.move({400, 600});
    ui.up({400, 600});
    const std::vector<std::string> expected = {"Row:begin",
                                               "Row:drag",  // past the threshold
                                               "Area:enter-dragging",
                                               "Row:drag",  // into the area, the copy following under the pointer
                                               "Row:drag",  // within it
                                               "Area:exit",
                                               "Row:drag",  // out again
                                               "Area:enter-dragging",
                                               "Row:drag",  // back in
                                               "Area:drop",
                                               "Row:end",
                                               "Area:exit"};  // released over it; then the finger leaves
    EXPECT_EQ(log, expected);

    // One begin, five drags for the five moves past the threshold, and one end.
    ASSERT_EQ(row->seen.size(), 7u);
    EXPECT_EQ(row->seen.front().pointerDrag.get(), &row->gameObject());
    // Index 0 is the begin, 1 the drag to (130, 100), 2 the drag to (400, 600), so 3 is the move
    // within the area.
    EXPECT_EQ(row->seen[3].delta, glm::vec2(20, 20)) << "from (400, 600) to (420, 620)";
    // The press position stays where the finger first went down, however far the drag has gone.
    EXPECT_EQ(row->seen.back().pressPosition, glm::vec2(100, 100));
    ASSERT_EQ(area->drops.size(), 1u);
    EXPECT_EQ(area->drops[0].pointerDrag.get(), &row->gameObject());
    EXPECT_EQ(area->drops[0].position, glm::vec2(400, 600));
    EXPECT_FALSE(ui.events().isDragging());
}

TEST_F(UiEventsTest, ReleaseOutsideTheAreaEndsTheDragWithoutADrop) {
    UiWorld ui;
    ui.box("Row", {50, 50}, {100, 100})->addComponent<DragSource>();
    ui.box("Area", {300, 500}, {200, 200})->addComponent<DropTarget>();
    ui.down({100, 100});
    ui.move({400, 600});
    // No move precedes this release, so the change of position is delivered as part of it: the
    // area gets its exit and the row one more drag before the end.
    ui.up({100, 900});
    const std::vector<std::string> expected = {"Row:begin", "Area:enter-dragging", "Row:drag", "Area:exit", "Row:drag",
                                               "Row:end"};
    EXPECT_EQ(log, expected);
}

// Runs a table of setups and gestures, each against a button inside a panel, and counts the
// clicks. The setup runs once the button is complete, so it can switch off the button or add
// components to the button's parent.
TEST_F(UiEventsTest, ClicksNeedAnInteractableButtonUnderPressAndRelease) {
    struct Case {
        const char* what;
        std::function<void(UiWorld&, GameObject* button)> setup;
        std::function<void(UiWorld&)> gesture;
        int clicks;
    };
    auto tapButton = [](UiWorld& ui) { ui.tap({100, 100}); };
    const std::vector<Case> cases = {
        {"a tap", [](UiWorld&, GameObject*) {}, tapButton, 1},
        {"a tap on its label",
         [](UiWorld& ui, GameObject* b) {
             // The label covers 60 to 80 on both axes, so the tap at (65, 65) lands on it and the
             // click has to find the Button on its parent.
             ui.box("Label", {10, 10}, {20, 20}, b, false)->addComponent<Text>();
         },
         [](UiWorld& ui) {
             ui.tap({65, 65});
         },
         1},
        {"press and release in separate frames", [](UiWorld&, GameObject*) {},
         [](UiWorld& ui) {
             // The finger drifts by (4, -2), about 4.5 pixels, and the click still counts.
             ui.down({100, 100}), ui.move({104, 98}), ui.up({104, 98});
         },
         1},
        {"released elsewhere", [](UiWorld&, GameObject*) {},
         [](UiWorld& ui) {
             ui.down({100, 100}), ui.move({400, 400}), ui.up({400, 400});
         },
         0},
        {"not interactable", [](UiWorld&, GameObject* b) { b->getComponent<Button>()->interactable = false; },
         tapButton, 0},
        {"under a group that is not interactable",
         [](UiWorld&, GameObject* b) { b->parent()->addComponent<CanvasGroup>()->interactable = false; }, tapButton, 0},
        {"button disabled", [](UiWorld&, GameObject* b) { b->getComponent<Button>()->setEnabled(false); }, tapButton,
         0},
        {"dragged by the list it is in",
         [](UiWorld&, GameObject* b) {
             // Handling onDrag alone is enough to make the panel a drag target; the empty body
             // shows that the drag itself costs the button its click.
             struct Scroller : Component, DragHandler {
                 void onDrag(PointerEventData&) override {}
             };
             b->parent()->addComponent<Scroller>();
         },
         [](UiWorld& ui) {
             // The release is back on the press point, over the button, so only the 30-pixel drag
             // in between can explain the missing click.
             ui.down({100, 100}), ui.move({100, 130}), ui.up({100, 100});
         },
         0},
    };
    for (const Case& c : cases) {
        // A new world per case keeps one case's disabled button or extra group out of the next.
        UiWorld ui;
        GameObject* panel = ui.box("Panel", {0, 0}, {300, 300});
        GameObject* button = ui.box("Button", {50, 50}, {100, 100}, panel);
        int clicks = 0;
        button->addComponent<Button>()->onClick.connect([&] { ++clicks; });
        c.setup(ui, button);
        c.gesture(ui);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

// Stands in for the rooms' tap handling: it reads the press each frame.
class RoomTaps : public Component {
public:
    std::vector<glm::vec2> taps;
    void update(float) override {
        EventSystem& events = world().subsystem<EventSystem>();
        // Both conditions are needed: the first limits a press to one entry, the second drops
        // presses that began on the UI.
        if (events.pressedThisFrame() && !events.pressOverUi()) taps.push_back(events.pointer().pressPosition);
    }
};

TEST_F(UiEventsTest, TapsOnUiNeverReachTheWorld) {
    UiWorld ui;
    GameObject* button = ui.box("Button", {50, 50}, {100, 100});
    int clicks = 0;
    button->addComponent<Button>()->onClick.connect([&] { ++clicks; });
    auto* rooms = ui.world.createObject("Rooms")->addComponent<RoomTaps>();
    std::vector<WorldPointerEvent> notices;
    ui.events().onWorldPointer.connect([&](const WorldPointerEvent& e) { notices.push_back(e); });

    ui.tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(rooms->taps.empty());
    EXPECT_TRUE(notices.empty());

    ui.tap({400, 700});
    ASSERT_EQ(rooms->taps.size(), 1u);
    EXPECT_EQ(rooms->taps[0], glm::vec2(400, 700));
    // One tap on the world gives two notices, Down and Up, while the polling component records it
    // once.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].phase, WorldPointerEvent::Phase::Down);
    EXPECT_EQ(notices[1].phase, WorldPointerEvent::Phase::Up);
    EXPECT_EQ(notices[1].screenPosition, glm::vec2(400, 700));

    // A press that starts on the button and ends outside it is still the UI's.
    ui.down({100, 100});
    // Where the press began decides who owns the gesture, so neither the move nor the release over
    // the world adds a notice or a tap.
    EXPECT_TRUE(ui.events().isPointerOverUI());
    ui.move({400, 700});
    ui.up({400, 700});
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_EQ(rooms->taps.size(), 1u);
    EXPECT_FALSE(ui.events().isPointerOverUI()) << "the finger has left the screen";
}

TEST_F(UiEventsTest, ScriptedClickReachesTheButtonUnderAnOverlay) {
    UiWorld ui;
    GameObject* button = ui.box("Button", {50, 50}, {100, 100});
    int clicks = 0;
    button->addComponent<Button>()->onClick.connect([&] { ++clicks; });
    // Created after the button and covering it entirely, so a pointer at (100, 100) meets the
    // overlay first.
    ui.box("Overlay", {0, 0}, {640, 1136});
    ui.tap({100, 100});
    EXPECT_EQ(clicks, 0) << "the overlay takes the tap";
    // click() addresses the object directly, so what lies in front of it does not matter.
    EXPECT_TRUE(ui.events().click(*button));
    EXPECT_EQ(clicks, 1);
    // The overlay has no Button to click, and the return value reports that.
    EXPECT_FALSE(ui.events().click(*ui.world.find("Overlay")));
}

}  // namespace
}  // namespace corvane
