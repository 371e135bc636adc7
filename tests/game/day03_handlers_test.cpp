// Day-3 handlers played through event cuts on the fixed clock: the cage that closes on the player,
// then, on the shipped day-3 world, the set-ups that fill or break the cage before the world starts,
// the cats fitted to their places and the chase into the cage.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/ui/Image.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/events/GirlWorldDay03.hpp"
#include "game/main/Picture.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "main_scene_test_support.hpp"

namespace corvane {
namespace {

// Fixture for handlers of the day-3 events. A test fires an event id, moves the clock to times
// counted from that firing, and reads the panel text to learn whether the handler has let the cut
// go on. The world loaded here is GirlWorld01; tests that need the day-3 world load it over this
// one.
class Day03HandlersTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        startPastOpening();
        mc->loadGirlWorld("GirlWorld01");
        driver.frames(1);
    }
    // The event is followed by a player text in the same cut, so that text can show only after the
    // handler has given the story back. It serves as the marker that resumed() looks for.
    void fire(const std::string& id) { mc->playCut({autoCut("event", id), makeCut("player_text", "Resumed")}, ""); }
    // The panel keeps its text, so a "Resumed" left by an earlier firing would count as well.
    // Clear the text before firing a second time in one test.
    bool resumed() const { return panelText() == "Resumed"; }
    // Steps the clock to `t` seconds after the handler fired.
    void until(double t) {
        // advance() takes a length of time while callers give a moment, so the difference is
        // passed: until(0.22) followed by until(1.42) steps 1.20 s. Moments must therefore rise
        // within one firing.
        driver.advance(t - elapsed);
        elapsed = t;
    }
    // Makes the effect `name` playable: its clip written and known to the audio manager.
    void sound(std::string_view name) {
        writeClip("SE", std::string(name), 0.05);
        audio->_seDic[std::string(name)] = nullptr;
    }
    // A source counts when it is playing and holds this clip. The name alone would not do, as a
    // source may keep its clip after the sound has ended.
    bool sounding(std::string_view name) const {
        for (const AudioSource* s : audio->_seSourceList)
            if (s->isPlaying() && s->clipName() == name) return true;
        return false;
    }
    // Seconds since the last firing. Nothing resets it by itself: a test that fires again must set
    // it to 0 first.
    double elapsed = 0;
};

// The bars start at 0, 0.3, 0.6, 0.9 and 1.2 s, so the last is in place at 1.4 s. The death sound
// follows at 2.1 s and the story at 3.1 s. The late steps are checked 0.05 s before and after
// their moment, so a change to any delay shows up here.
TEST_F(Day03HandlersTest, BirdcageBarsComeFromAboveAndBelowThenTheDeathSoundThenResume) {
    sound(AudioDefine::SE_BIRDCAGE);
    sound(AudioDefine::SE_DEAD);
    GameObject& cage = *mc->EffectObject->findChild("Birdcage");
    std::vector<GameObject*> bars;
    // The bars are made hidden and at height 0, so the visible state and the height of 1136 up or
    // down seen after firing can come only from the handler.
    for (int i = 0; i < 5; ++i) {
        GameObject* bar = world.createObject("Bar" + std::to_string(i), &cage);
        bar->addComponent<Image>();
        bar->transform().setLocalPosition({i * 100.0f, 0, 0});
        bar->setActive(false);
        world.createObject("ImageBlack", bar)->addComponent<Image>();
        bars.push_back(bar);
    }
    // The bars take the colour of the current draw, so it has to be set before firing. The id
    // "red" is expected on them as {1, 0, 0, 1}.
    mc->getCurrentDrawInfo().itemColorId = "red";
    fire("girlWorld03_birdcage");
    EXPECT_TRUE(cage.activeSelf());
    // The clock is not stepped between the firing and these checks: all five bars must be laid
    // out, coloured and shown before the handler's first wait, not one by one as they move.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("bar " + std::to_string(i));
        EXPECT_TRUE(bars[i]->activeSelf());
        EXPECT_EQ(bars[i]->transform().localPosition().y, i % 2 == 0 ? 1136 : -1136) << "even above, odd below";
        EXPECT_EQ(bars[i]->getComponent<Image>()->color(), (Color{1, 0, 0, 1}));
        EXPECT_EQ(bars[i]->findChild("ImageBlack")->getComponent<Image>()->color(), (Color{0, 0, 0, 0}));
    }
    // One bar every 0.3 s, each in place 0.2 s after it starts.
    until(0.22);
    EXPECT_NEAR(bars[0]->transform().localPosition().y, 0, 1e-3);
    EXPECT_EQ(bars[1]->transform().localPosition().y, -1136) << "the next bar waits its turn";
    // The fifth bar starts at 4 x 0.3 = 1.2 s and needs 0.2 s, so 1.42 s is just after it lands.
    until(1.42);
    EXPECT_NEAR(bars[4]->transform().localPosition().y, 0, 1e-3);
    EXPECT_TRUE(sounding(AudioDefine::SE_BIRDCAGE)) << "the last bar's sound at 1.4 s";
    until(2.05);
    EXPECT_FALSE(sounding(AudioDefine::SE_DEAD));
    until(2.15);
    EXPECT_TRUE(sounding(AudioDefine::SE_DEAD)) << "0.7 s after the last bar";
    until(3.05);
    EXPECT_FALSE(resumed());
    until(3.15);
    EXPECT_TRUE(resumed()) << "1 s after the death sound";
    // While the bars close they also grow to four times their size, and their black images go from
    // clear to opaque. Both must be finished by the time the story goes on.
    for (GameObject* bar : bars) {
        EXPECT_NEAR(bar->transform().localScale().x, 4, 1e-3);
        EXPECT_NEAR(bar->findChild("ImageBlack")->getComponent<Image>()->color().a, 1, 1e-3);
    }
}

// The same host on the shipped day-3 world, placed in the test scene's world container.
class Day03WorldHandlersTest : public Day03HandlersTest {
protected:
    void SetUp() override {
        const std::filesystem::path shipped = std::filesystem::path(CORVANE_SOURCE_DIR) / "content";
        // The base set-up has to run first, since the lines below use the content folder, the
        // scene's world and the main scene. Files it has already put in the folder win over the
        // shipped ones, because the copy skips what exists.
        Day03HandlersTest::SetUp();
        for (const char* tree : {"Templates/Worlds", "Textures/World01", "Textures/World03"}) {
            std::filesystem::create_directories(content / tree);
            std::filesystem::copy(
                shipped / tree, content / tree,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        }
        // The new world goes under the main scene's world container. A fatal failure in SetUp
        // keeps the test body from running, so the tests need not check for the template again.
        ASSERT_NE(instantiate(world, "Templates/Worlds/GirlWorld03", mc->girlWorldManager.get()), nullptr);
    }
    // A world can be loaded once per main scene: the current one goes, a new day-3 world is placed.
    void freshDay03World() {
        mc->loadGirlWorld("");
        driver.frames(1);
        instantiate(world, "Templates/Worlds/GirlWorld03", mc->girlWorldManager.get());
    }
    // Runs a set-up and the world's start after it, as the main scene does.
    GirlWorldDay03& setUpWith(const std::string& id) {
        // The order matters: the handler sets the state of the world, then one frame lets the
        // world start with that state. The panel is cleared last, so the "Resumed" of this set-up
        // is not taken for that of the next event.
        fire(id);
        driver.frames(1);
        mc->msgPanel->text->text.clear();
        auto* w = dynamic_cast<GirlWorldDay03*>(mc->girlWorld.get());
        // The function returns a reference and so has no way to report a missing world. The
        // exception ends the test and names the set-up that loaded nothing or a world of another
        // class.
        if (!w) throw std::runtime_error(id + " did not load the day-3 world");
        return *w;
    }
    // Joins the names of the active children with spaces, in child order, and gives "" when all
    // are hidden. It reads the children's own flags, so a hidden group does not change the result.
    static std::string shown(const Ref<GameObject>& group) {
        std::string names;
        for (GameObject* child : group->children())
            if (child->activeSelf()) names += (names.empty() ? "" : " ") + child->name();
        return names;
    }
    // Puts a drawn item in the world as if it came from turn `turn`. The current picture info is
    // replaced by a new one, and its turn count matches the number that ends the object's name:
    // ("animal_cat", 2) gives a name ending in "_animal_cat_2".
    GameObject& drawn(const std::string& item, int turn) {
        ScenarioDirector::currentPictureInfo.emplace().turnCnt = turn;
        return *world.createObject(std::string(GameDefine::DROP_ITEM_NAME) + "_" + item + "_" + std::to_string(turn),
                                   &mc->girlWorld->gameObject());
    }
};

TEST_F(Day03WorldHandlersTest, SetUpsFillOrBreakTheCageBeforeTheWorldStarts) {
    struct Case {
        const char* setUp;
        bool cage;
        const char* animals;
        const char* front;
    };
    for (const Case c : {Case{"initDay03_result", true, "Bird", "Close"}, Case{"initDay03_r02_op", true, "", "Open"},
                         Case{"initDay03_result_r02", true, "Cat", "Close"}, Case{"initDay03_menu", false, "", ""}}) {
        SCOPED_TRACE(c.setUp);
        freshDay03World();
        // Saved before the set-up fires, as the front must already wear this colour once the world
        // has started.
        PrefUtils::saveItemSaveColor("birdcage", "yellow");
        GirlWorldDay03& w = setUpWith(c.setUp);
        EXPECT_EQ(w.birdcage->activeSelf(), c.cage);
        // A hidden cage has nothing to compare, so the empty names of the menu case are mere
        // fillers and are not checked.
        if (!c.cage) continue;
        EXPECT_EQ(shown(w.birdcageAnimals), c.animals);
        EXPECT_EQ(shown(w.birdcageFronts), c.front);
        EXPECT_EQ(w.birdcageFronts->findChild(c.front)->getComponent<SpriteRenderer>()->color(),
                  GameManager::colorConverter("yellow"));
    }
}

TEST_F(Day03WorldHandlersTest, TheOpeningCoversThePictureAgainAndEmptiesTheHands) {
    // The bird is marked as held in the preferences and also put in the item list, so the false
    // read at the end must come from the set-up and not from a bird that was never held.
    PrefUtils::saveItemHave("animal_bird", true);
    GameManager::listItem.push_back([] {
        ItemEntity bird;
        bird.id = "animal_bird";
        return bird;
    }());
    setUpWith("initDay03");
    EXPECT_TRUE(mc->picture->getComponent<Picture>()->cloth->activeSelf());
    EXPECT_FALSE(PrefUtils::loadItemHave("animal_bird"));
}

TEST_F(Day03WorldHandlersTest, TheCatsOfRoundTwoAreHeldAsTheirMenusSay) {
    for (const auto& [setUp, held] : std::vector<std::pair<const char*, std::vector<bool>>>{
             {"initDay03_r02_menu02", {false, true, true}}, {"initDay03_r02_menu03", {true, true, true}}}) {
        SCOPED_TRACE(setUp);
        // Preferences outlast the change of world, so the flags are cleared for each case.
        // Otherwise cat02 and cat03, held after the first case, would make the second pass without
        // its set-up doing anything for them.
        for (const char* cat : {"cat01", "cat02", "cat03"}) PrefUtils::saveItemHave(cat, false);
        freshDay03World();
        setUpWith(setUp);
        EXPECT_EQ(PrefUtils::loadItemHave("cat01"), held[0]);
        EXPECT_EQ(PrefUtils::loadItemHave("cat02"), held[1]);
        EXPECT_EQ(PrefUtils::loadItemHave("cat03"), held[2]);
    }
}

TEST_F(Day03WorldHandlersTest, ACatDrawnOnAPlaceSitsAtItsPositionAndThePlaceIsTaken) {
    // The cat places are shown in round two but not in round one, so the round must be saved
    // before the world starts.
    PrefUtils::saveRound(2);
    GirlWorldDay03& w = setUpWith("initDay03_r02_menu");
    ItemEntity cat;
    cat.id = "cat02";
    GameManager::listItem.push_back(cat);
    GameObject& item = drawn("cat02", 0);
    CurrentDrawInfo& info = mc->getCurrentDrawInfo();
    info.itemEntity = GameManager::getItemEntity("cat02");
    // The handler needs both halves of the draw: which cat was drawn and which place was hit. Here
    // they belong together, cat02 on hitCat02.
    info.hitObject = w.hitCat02;
    fire("girlWorld03_fitCatPosition");
    EXPECT_TRUE(resumed());
    EXPECT_EQ(item.transform().position(), w.PosiCat02->transform().position());
    // The place just filled is switched off, while the place of another cat stays open.
    EXPECT_FALSE(w.hitCat02->activeSelf());
    EXPECT_TRUE(w.hitCat01->activeSelf());
}

// The chase is split over two events. The first brings in frame 01 at once and frame 02 from 1 s,
// and resumes while 02 is still fading. The second ends with frame 05, which starts at 2 s and is
// full by 2.6 s.
TEST_F(Day03WorldHandlersTest, TheChaseFadesEachFrameInASecondApartInTheCatsColour) {
    GirlWorldDay03& w = setUpWith("initDay03_menu");
    GameObject& cat = drawn("animal_cat", 2);
    GameObject& bird =
        *world.createObject(std::string(GameDefine::DROP_ITEM_NAME) + "_animal_bird_0", &mc->girlWorld->gameObject());
    mc->getCurrentDrawInfo().itemColorId = "orange";
    auto alpha = [](const Ref<GameObject>& group, const char* frame) {
        return group->findChild(frame)->getComponent<SpriteRenderer>()->color().a;
    };
    fire("girlWorld03_birdToCage01");
    // The drawn cat and the drawn bird go as soon as the event fires, as the chase frames now
    // stand for them. The bird's name ends in turn 0 while the current turn is 2, so an item from
    // an earlier turn must go too.
    EXPECT_FALSE(cat.activeSelf());
    EXPECT_FALSE(bird.activeSelf());
    const Color orange = GameManager::colorConverter("orange");
    // The frame has only begun to fade in, so its alpha is not 1 yet. Both sides get alpha 1,
    // which leaves just the tint to compare.
    const Color tint = w.CatAnime->findChild("01")->getComponent<SpriteRenderer>()->color();
    EXPECT_EQ((Color{tint.r, tint.g, tint.b, 1}), (Color{orange.r, orange.g, orange.b, 1}));
    until(0.6);
    EXPECT_NEAR(alpha(w.CatAnime, "01"), 1, 1e-4);
    EXPECT_NEAR(alpha(w.BirdAnime, "01"), 1, 1e-4);
    EXPECT_FALSE(resumed());
    until(1.1);
    EXPECT_TRUE(resumed()) << "on its way to the second frame";
    until(1.7);
    EXPECT_NEAR(alpha(w.CatAnime, "02"), 1, 1e-4);

    // The second event is timed from its own firing. Without the reset its first step would be
    // 1.95 - 1.7 = 0.25 s, and without the cleared text resumed() would still be true from the
    // first event.
    elapsed = 0;
    mc->msgPanel->text->text.clear();
    fire("girlWorld03_birdToCage02");
    until(1.95);
    EXPECT_NEAR(alpha(w.CatAnime, "04"), 1, 1e-4);
    EXPECT_NEAR(alpha(w.CatAnime, "05"), 0, 1e-4) << "the last frame starts at 2 s";
    EXPECT_FALSE(resumed());
    until(2.6);
    EXPECT_TRUE(resumed());
    EXPECT_NEAR(alpha(w.CatAnime, "05"), 1, 1e-4);
    EXPECT_NEAR(alpha(w.BirdAnime, "05"), 1, 1e-4);
    // Frame 02 was left full by the first event, so the second has to fade it out as the chase
    // moves on.
    EXPECT_NEAR(alpha(w.CatAnime, "02"), 0, 1e-4);
}

}  // namespace
}  // namespace corvane
