// The message panel and the balloons' hold on its cursor: layout and colour of a line, the cursor's
// pulse, a vanished panel that still takes taps.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.hpp"
#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

// The panel pointer is taken once the scene has started and does not own the panel, so it must not
// be used after a new start of the scene.
class MessagePanelTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        startMain();
        panel = mc->msgPanel.get();
    }
    bool cursorShown() const { return panel->cursolImage->gameObject().activeSelf(); }
    MsgPanel* panel = nullptr;
};

// The steps share one panel and depend on their order. "left" keeps the centring of the step
// before it, and only the empty layout returns to the upper left. An effect other than gray sets
// white again, so gray does not stick.
TEST_F(MessagePanelTest, LayoutAndEffectSetAlignmentAndColour) {
    struct Step {
        const char* layout;
        const char* effect;
        Alignment alignment;
        Color color;
    };
    const Color gray{0.7f, 0.7f, 0.7f, 1};
    const Step steps[] = {
        {"center", "", Alignment::MiddleCenter, Color::white()},
        {"left", "gray", Alignment::MiddleCenter, gray},  // another value keeps the alignment
        {"", "bold", Alignment::UpperLeft, Color::white()},
        {"center", "gray", Alignment::MiddleCenter, gray},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.layout) + "/" + s.effect);
        panel->showMsg("Line", s.layout, s.effect);
        EXPECT_EQ(panel->text->alignment, s.alignment);
        EXPECT_EQ(panel->text->color(), s.color);
    }
}

// At 0.05 s a unit, 20 kana take 1 s, where counting their 60 bytes would give 3 s. The two moons
// are four units and 0.2 s, where two code points would give 0.1 s.
TEST_F(MessagePanelTest, TheRevealCountsUtf16Units) {
    struct Case {
        std::string text;
        float seconds;
    };
    const Case cases[] = {
        {std::string(40, 'a'), 2},
        {"あいうえおかきくけこさしすせそたちつてと", 1},
        {"\xF0\x9F\x8C\x99\xF0\x9F\x8C\x99", 0.2f},  // two moons outside the basic plane: two units each
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        panel->showMsg(c.text, "", "");
        EXPECT_NEAR(panel->animator->duration, c.seconds, 1e-5);
    }
}

TEST_F(MessagePanelTest, TheCursorPulsesWhileShownAndRestsWhenHidden) {
    // Taken before the pulse starts, since it is the size to which hiding must return exactly.
    const glm::vec3 base = panel->cursolImage->transform().localScale();
    panel->setTapWait(true);
    EXPECT_TRUE(cursorShown());
    // One pulse lasts 0.6 s, growing to 1.2 times the size and shrinking back. The third check, at
    // 0.9 s, is therefore at a peak again.
    driver.advance(0.3);
    EXPECT_NEAR(panel->cursolImage->transform().localScale().x, base.x * 1.2f, 0.02f);
    driver.advance(0.3);
    EXPECT_NEAR(panel->cursolImage->transform().localScale().x, base.x, 0.02f);
    driver.advance(0.3);
    EXPECT_NEAR(panel->cursolImage->transform().localScale().x, base.x * 1.2f, 0.02f) << "it repeats";
    panel->setTapWait(false);
    EXPECT_FALSE(cursorShown());
    driver.advance(0.2);
    EXPECT_EQ(panel->cursolImage->transform().localScale(), base);
}

// Vanishing only sets the alpha to 0 and leaves the object active. Deactivating it would take away
// its button as well, and with it the tap that moves the story on.
TEST_F(MessagePanelTest, AVanishedPanelShowsNothingButStillAdvancesTheStory) {
    mc->playCut(
        {autoCut("event", "clearMsgPanel"), makeCut("player_text", "Hidden"), makeCut("player_text", "Still hidden")},
        "");
    EXPECT_EQ(panel->gameObject().getComponent<CanvasGroup>()->alpha, 0);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    driver.advance(1);
    panel->gameObject().getComponent<Button>()->onClick.emit();
    EXPECT_EQ(panelText(), "Still hidden") << "the panel's own tap moves on";
    panel->vanish(false);
    EXPECT_EQ(panel->gameObject().getComponent<CanvasGroup>()->alpha, 1);
}

TEST_F(MessagePanelTest, ABalloonHidesThePanelCursorWhileItRevealsAndShowsItAfter) {
    // The cursor is put up first, so that its absence below is the balloon's doing.
    panel->setTapWait(true);
    mc->playCut({makeCut("girl_text", "Look at me"), makeCut("player_text", "Next")}, "");
    driver.advance(0.25);
    EXPECT_FALSE(cursorShown()) << "the balloon's text has started";
    driver.advance(0.6);
    EXPECT_TRUE(cursorShown()) << "and completed";
}

}  // namespace
}  // namespace corvane
