// The day-3 picture world as shipped: its template, what it shows in each round and for each cage
// state, the cat places, and the fade frames of the chase on the fixed clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/FixedStepDriver.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/GirlWorldDay03.hpp"
#include "game/events/GirlWorldDay03_Cat.hpp"

namespace corvane {
namespace {

// Runs the shipped day-3 template in a bare world, without a main scene. A test calls loadWorld()
// with a round and a cage state, then reads the pieces the started world shows or steps the clock
// through a fade.
class Day03WorldTest : public ::testing::Test {
protected:
    // Preferences go to the fixture's own store. GoogleTest builds a new fixture for each test, so
    // rounds and colours saved by one test do not reach the next.
    void SetUp() override {
        PreferenceStore::install(&store);
        Resources::instance().setContentRoot(std::filesystem::path(CORVANE_SOURCE_DIR) / "content");
    }
    // The installed store is a member of the fixture, so it is taken out before the fixture and
    // the store with it are destroyed.
    void TearDown() override { PreferenceStore::install(nullptr); }

    // The shipped world in `round` with the cage in `cage`, set before its start as a set-up does.
    GirlWorldDay03& loadWorld(int round, BirdcageState cage = BirdcageState::Hide) {
        // The world's start depends on the saved round, so it is saved before anything is built.
        PrefUtils::saveRound(round);
        // Replacing the world destroys the one from an earlier call, so a reference returned by
        // that call must not be used again. The driver refers to the world it was made with and is
        // therefore replaced along with it.
        world = std::make_unique<World>();
        driver = std::make_unique<FixedStepDriver>(*world);
        GameObject* go = instantiate(*world, "Templates/Worlds/GirlWorld03");
        EXPECT_NE(go, nullptr);
        auto* w = go ? go->getComponent<GirlWorldDay03>() : nullptr;
        // ASSERT macros need a function that returns void, so a missing world ends the test
        // through an exception instead.
        if (!w) throw std::runtime_error("no day-3 world");
        // The cage state has to be in place before the object is activated and the first frame
        // runs, because the start is what shows or hides the cage and its contents.
        w->setBirdcageStatus(cage);
        go->setActive(true);
        driver->frames(1);
        return *w;
    }
    static float alpha(GameObject& frame) { return frame.getComponent<SpriteRenderer>()->color().a; }
    static std::string shownChildren(const Ref<GameObject>& group) {
        std::string shown;
        for (GameObject* child : group->children())
            if (child->activeSelf()) shown += (shown.empty() ? "" : " ") + child->name();
        return shown;
    }

    // Members are destroyed in reverse order: first the driver, then the world it steps, then the
    // store. Keep this order when adding members.
    PreferenceStore store;
    std::unique_ptr<World> world;
    std::unique_ptr<FixedStepDriver> driver;
};

TEST_F(Day03WorldTest, TemplateNamesEveryPieceTheHandlersUse) {
    GirlWorldDay03& w = loadWorld(1);
    ASSERT_NE(w.girl.get(), nullptr);
    // These fields are filled by the template, so an object renamed or left out there shows up as
    // an empty reference here. The loops below cover the children that are looked up by name
    // instead.
    for (const Ref<GameObject>* piece :
         {&w.birdcage, &w.birdcageAnimals, &w.birdcageFronts, &w.girlHandPoint, &w.effectHikkaki, &w.effectBird,
          &w.hitGirlHand, &w.hitGround, &w.hitGroundAttack, &w.hitSky, &w.hitCat01, &w.hitCat02, &w.hitCat03,
          &w.PosiCat01, &w.PosiCat02, &w.PosiCat03, &w.CatAnime, &w.BirdAnime})
        EXPECT_NE(piece->get(), nullptr);
    for (const char* name : {"Bird", "Cat"}) EXPECT_NE(w.birdcageAnimals->findChild(name), nullptr) << name;
    for (const char* name : {"Close", "Open"}) EXPECT_NE(w.birdcageFronts->findChild(name), nullptr) << name;
    for (const Ref<GameObject>* group : {&w.CatAnime, &w.BirdAnime})
        for (const char* frame : {"01", "02", "03", "04", "05"}) {
            GameObject* f = (*group)->findChild(frame);
            // Fatal, unlike the checks above, because the next line uses the frame's pointer.
            ASSERT_NE(f, nullptr) << (*group)->name() << " " << frame;
            EXPECT_NE(f->getComponent<SpriteRenderer>(), nullptr);
        }
}

TEST_F(Day03WorldTest, StartShowsTheFadeFramesUnseenInRoundOneAndTheCatPlacesOtherwise) {
    // Each round loads a new world. The chase groups belong to round one and the cat places to
    // round two, so exactly one of the two sets may be on.
    for (const int round : {1, 2}) {
        SCOPED_TRACE("round " + std::to_string(round));
        GirlWorldDay03& w = loadWorld(round);
        const bool first = round == 1;
        EXPECT_FALSE(w.effectHikkaki->activeSelf());
        EXPECT_FALSE(w.effectBird->activeSelf());
        EXPECT_TRUE(w.hitGround->activeSelf());
        EXPECT_FALSE(w.hitGroundAttack->activeSelf());
        for (const Ref<GameObject>* place : {&w.hitCat01, &w.hitCat02, &w.hitCat03})
            EXPECT_EQ((*place)->activeSelf(), !first);
        EXPECT_EQ(w.CatAnime->activeSelf(), first);
        EXPECT_EQ(w.BirdAnime->activeSelf(), first);
        // In round one the groups are on but their frames have alpha 0: the fades work on colour,
        // not on the active flag. In round two the groups themselves are off, so the frames are
        // not checked.
        if (!first) continue;
        for (const Ref<GameObject>* group : {&w.CatAnime, &w.BirdAnime})
            for (GameObject* frame : (*group)->children())
                EXPECT_EQ(frame->getComponent<SpriteRenderer>()->color(), (Color{1, 1, 1, 0})) << frame->name();
    }
}

TEST_F(Day03WorldTest, TheCageStateSetBeforeStartChoosesWhatTheCageShows) {
    struct Case {
        BirdcageState state;
        bool cage;
        const char* animals;
        const char* front;
    };
    // Saved before the worlds load, as the front is coloured at the start. Saving it later would
    // leave the template's colour in place for this check.
    PrefUtils::saveItemSaveColor("birdcage", "blue");
    for (const Case c :
         {Case{BirdcageState::Hide, false, "", ""}, Case{BirdcageState::BirdClose, true, "Bird", "Close"},
          Case{BirdcageState::Break, true, "", "Open"}, Case{BirdcageState::CatClose, true, "Cat", "Close"}}) {
        SCOPED_TRACE("state " + std::to_string(static_cast<int>(c.state)));
        GirlWorldDay03& w = loadWorld(2, c.state);
        EXPECT_EQ(w.birdcage->activeSelf(), c.cage);
        if (!c.cage) continue;
        EXPECT_EQ(shownChildren(w.birdcageAnimals), c.animals);
        EXPECT_EQ(shownChildren(w.birdcageFronts), c.front);
        EXPECT_EQ(w.birdcageFronts->findChild(c.front)->getComponent<SpriteRenderer>()->color(),
                  GameManager::colorConverter("blue"))
            << "the front takes the cage's saved colour";
    }
}

TEST_F(Day03WorldTest, EachCatHasItsPlaceAndEachPlaceItsPosition) {
    GirlWorldDay03& w = loadWorld(2);
    const Ref<GameObject>* places[] = {&w.hitCat01, &w.hitCat02, &w.hitCat03};
    const Ref<GameObject>* positions[] = {&w.PosiCat01, &w.PosiCat02, &w.PosiCat03};
    // The position can be reached in two ways, by the cat's id or by the place that was hit, and
    // both must lead to the same object. For i = 1 that is "cat02" and hitCat02, both giving
    // PosiCat02.
    for (int i = 0; i < 3; ++i) {
        const std::string cat = "cat0" + std::to_string(i + 1);
        EXPECT_EQ(w.getCatPosition(cat), positions[i]->get()) << cat;
        EXPECT_EQ(w.getHitPosition(places[i]->get()), positions[i]->get()) << cat;
    }
    // An id that is not one of the three cats, an object that is not a cat place and a null object
    // all give null, so callers have to be ready for it.
    EXPECT_EQ(w.getCatPosition("animal_cat"), nullptr);
    EXPECT_EQ(w.getHitPosition(w.hitGround.get()), nullptr);
    EXPECT_EQ(w.getHitPosition(nullptr), nullptr);

    // This class has a method of the same name with a different result: it gives the hit object of
    // the cat, not its position object. It works here without being attached to any world.
    GirlWorldDay03_Cat cats;
    cats.hitCat02 = w.hitCat02;
    EXPECT_EQ(cats.getCatPosition("cat02"), w.hitCat02.get());
    EXPECT_EQ(cats.getCatPosition("cat04"), nullptr);
}

TEST_F(Day03WorldTest, FramesCrossFadeInHalfASecondAndKeepTheirTint) {
    GirlWorldDay03& w = loadWorld(1);
    // The colour passed in has alpha 1, yet the frames must stay clear: the tint changes red,
    // green and blue and leaves the alpha to the fade.
    w.setFadeColorCat({1, 0.5f, 0, 1});
    GameObject& cat01 = *w.CatAnime->findChild("01");
    GameObject& cat02 = *w.CatAnime->findChild("02");
    GameObject& bird01 = *w.BirdAnime->findChild("01");
    EXPECT_EQ(cat01.getComponent<SpriteRenderer>()->color(), (Color{1, 0.5f, 0, 0})) << "tinted, still unseen";
    // An empty first name means that no frame fades out, as at the start of the chase.
    w.fadeAnimeAnimals("", "01");
    driver->advance(0.25);
    // Halfway through, the alpha need only be clearly between its ends. The wide bounds leave the
    // curve of the fade open.
    EXPECT_GT(alpha(cat01), 0.05f);
    EXPECT_LT(alpha(cat01), 0.95f);
    // 0.25 + 0.3 = 0.55 s, just past the half second the fade takes.
    driver->advance(0.3);
    EXPECT_NEAR(alpha(cat01), 1, 1e-4);
    EXPECT_NEAR(alpha(bird01), 1, 1e-4) << "the bird comes in with the cat";
    w.fadeAnimeAnimals("01", "02");
    driver->advance(0.55);
    EXPECT_NEAR(alpha(cat01), 0, 1e-4);
    EXPECT_NEAR(alpha(cat02), 1, 1e-4);
    // Frame 02 was tinted before its fade began, so its red, green and blue must come through the
    // fade unchanged. The alpha was checked above and is set to 1 on both sides.
    const Color tint = cat02.getComponent<SpriteRenderer>()->color();
    EXPECT_EQ((Color{tint.r, tint.g, tint.b, 1}), (Color{1, 0.5f, 0, 1}));
}

}  // namespace
}  // namespace corvane
