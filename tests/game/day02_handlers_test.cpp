// Day-2 handlers played through event cuts on the fixed clock: the mould spreading over the view,
// the cake the girl throws back, and the frost that covers the view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.hpp"
#include "game/core/GameDefine.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

// Runs day-2 event handlers on effects built by hand in the test scene, so no shipped template is
// needed. The tests create the named effect and its hidden parts, fire the event with a "Resumed"
// text cut behind it, and then read visibility, colour and the panel text at set times. Times are
// counted from the handler's start through until(), which keeps the sum of the steps already
// taken.
class Day02HandlersTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        startPastOpening();
        mc->loadGirlWorld("GirlWorld01");
        driver.frames(1);
    }
    void fire(const std::string& id) { mc->playCut({autoCut("event", id), makeCut("player_text", "Resumed")}, ""); }
    bool resumed() const { return panelText() == "Resumed"; }
    // A hidden child of the effect group.
    GameObject& effect(const char* name) {
        GameObject* made = world.createObject(name, mc->EffectObject.get());
        // Hidden from the start, so an effect that is seen later must have been shown by the
        // handler.
        made->setActive(false);
        return *made;
    }
    // `n` hidden children of `parent`, each with an image.
    std::vector<GameObject*> parts(GameObject& parent, int n) {
        std::vector<GameObject*> made;
        for (int i = 0; i < n; ++i) {
            GameObject* part = world.createObject("part" + std::to_string(i), &parent);
            part->addComponent<Image>();
            part->setActive(false);
            made.push_back(part);
        }
        return made;
    }
    static int shown(const std::vector<GameObject*>& parts) {
        int n = 0;
        // A bool adds as 0 or 1, so the sum is the number of parts that are switched on.
        for (const GameObject* p : parts) n += p->activeSelf();
        return n;
    }
    // Steps the clock to `t` seconds after the first frame of the handler.
    void until(double t) {
        // Advances only by what is missing: until(0.45) and then until(0.55) steps 0.1 s the
        // second time. The times must therefore rise within a test, and frames stepped on the
        // driver directly are not counted.
        driver.advance(t - elapsed);
        elapsed = t;
    }
    double elapsed = 0;
};

TEST_F(Day02HandlersTest, KabiRevealsSevenPatchesSlowlyThenQuicklyAndResumes) {
    GameObject& kabi = effect("Kabi");
    const std::vector<GameObject*> patches = parts(kabi, 7);
    patches[3]->setActive(true);  // a patch left showing from before starts hidden again
    fire("girlWorld02_kabi");
    EXPECT_TRUE(kabi.activeSelf());
    EXPECT_FALSE(mc->EffectObject->findChild("Birdcage")->activeSelf()) << "the effect group shows only Kabi";
    EXPECT_EQ(shown(patches), 0);
    driver.frames(1);
    EXPECT_EQ(shown(patches), 1) << "the first patch at once";
    // Six patches come half a second apart and the seventh only 0.2 s after the sixth. The loop
    // looks 0.05 s to either side of each time: for k = 6 it wants 6 patches at 2.65 s and 7 at
    // 2.75 s.
    const double revealAt[] = {0, 0.5, 1, 1.5, 2, 2.5, 2.7};
    for (int k = 1; k < 7; ++k) {
        SCOPED_TRACE("patch " + std::to_string(k + 1));
        until(revealAt[k] - 0.05);
        EXPECT_EQ(shown(patches), k);
        until(revealAt[k] + 0.05);
        EXPECT_EQ(shown(patches), k + 1);
    }
    until(2.85);
    EXPECT_FALSE(resumed());
    until(2.95);
    EXPECT_TRUE(resumed());
}

TEST_F(Day02HandlersTest, ThrowCakeSplashesInTheDrawingColourWithoutHoldingTheStory) {
    GameObject& splash = effect("CakeBreak");
    Image* splashImage = splash.addComponent<Image>();
    GameObject& none = effect("none");
    // The turn has to match the 1 at the end of the cake's name below, as drawings are named by
    // item and turn.
    ScenarioDirector::currentPictureInfo.emplace().turnCnt = 1;
    GameObject* cake =
        world.createObject(std::string(GameDefine::DROP_ITEM_NAME) + "_cake_1", &mc->girlWorld->gameObject());
    // The reference reads as null once the cake is destroyed, which a raw pointer could not tell.
    Ref<GameObject> cakeRef(cake);
    mc->getCurrentDrawInfo().itemColorId = "red";
    fire("girlWorld02_throwCake");
    EXPECT_TRUE(resumed()) << "a free sequence";
    EXPECT_EQ(splashImage->color(), (Color{1, 0, 0, 1})) << "coloured at once";
    // The cake must last to 0.25 s and be gone by 0.4 s. The clearing is bracketed by the same
    // pair of times one second later, at 1.25 and 1.4 s.
    until(0.25);
    EXPECT_TRUE(cakeRef.get() != nullptr);
    EXPECT_FALSE(splash.activeSelf());
    until(0.4);
    EXPECT_TRUE(cakeRef.get() == nullptr) << "the cake is gone once it has spun";
    EXPECT_TRUE(splash.activeSelf());
    until(1.25);
    EXPECT_FALSE(none.activeSelf());
    until(1.4);
    EXPECT_TRUE(none.activeSelf());
    EXPECT_FALSE(splash.activeSelf()) << "the splash clears a second later";
}

TEST_F(Day02HandlersTest, ColdBreakFreezesEachCrystalInTurnThenResumes) {
    GameObject& cold = effect("Cold");
    const std::vector<GameObject*> crystals = parts(cold, 3);
    fire("girlWorld02_coldBreak");
    EXPECT_EQ(shown(crystals), 3) << "every crystal is placed at once, unseen";
    // The crystals are switched on but have alpha 0, so from here on the fade shows in the colour
    // and not in activeSelf().
    for (const GameObject* c : crystals) EXPECT_FLOAT_EQ(c->getComponent<Image>()->color().a, 0);
    until(0.35);
    EXPECT_NEAR(crystals[0]->getComponent<Image>()->color().a, 1, 1e-4);
    // The second crystal may have begun to fade in by now, but being under half while the first is
    // full proves that they do not fade together.
    EXPECT_LT(crystals[1]->getComponent<Image>()->color().a, 0.5f);
    until(0.85);
    EXPECT_FALSE(resumed());
    until(1.0);
    EXPECT_NEAR(crystals[2]->getComponent<Image>()->color().a, 1, 1e-4);
    EXPECT_TRUE(resumed());
}

}  // namespace
}  // namespace corvane
