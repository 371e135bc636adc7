// The day-5 worlds and effects as shipped: every piece the handlers and set-ups reach is named in
// the templates, the girls know the animations the day plays, and the effect groups hold their parts.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/FixedStepDriver.hpp"
#include "engine/physics/QuadCollider.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/events/GirlWorldDay05_Flower.hpp"
#include "game/events/GirlWorldDay05_Walk.hpp"
#include "game/items/ItemPicture.hpp"

namespace corvane {
namespace {

// Instantiates the shipped templates from the source tree's content folder and checks that the
// objects, components, animation states and child counts the day relies on are present. The two
// world tests go through load, which also activates the world and runs one frame, so their later
// checks see it as it stands after its start. The effect test instantiates its groups directly and
// leaves them alone, because their hidden state is part of what it checks.
class Day05ContentTest : public ::testing::Test {
protected:
    // The store is installed by pointer and the fixture keeps ownership, so the installation must
    // not outlast the fixture.
    void SetUp() override {
        PreferenceStore::install(&store);
        Resources::instance().setContentRoot(std::filesystem::path(CORVANE_SOURCE_DIR) / "content");
    }
    // Runs before the fixture's members are destroyed, so the pointer is withdrawn while the store
    // still exists.
    void TearDown() override { PreferenceStore::install(nullptr); }

    // Throws when the template or its component is missing: a reference must be returned, and
    // gtest's ASSERT macros only work in functions returning void. A wrong name or an active root
    // is only recorded, and loading goes on.
    template <class W>
    W& load(const char* id) {
        GameObject* go = instantiate(world, std::string("Templates/Worlds/") + id);
        if (!go) throw std::runtime_error(std::string("no template ") + id);
        EXPECT_EQ(go->name(), id) << "the id the set-ups load";
        EXPECT_FALSE(go->activeSelf()) << "inactive until loaded";
        auto* w = go->getComponent<W>();
        if (!w) throw std::runtime_error(std::string("no world component on ") + id);
        go->setActive(true);
        driver.frames(1);
        return *w;
    }
    // An ASSERT here leaves this helper only; the calling test carries on with its next check.
    static void expectAnimations(const Girl* girl, const std::vector<const char*>& states) {
        ASSERT_NE(girl, nullptr);
        Animator* animator = girl->gameObject().getComponent<Animator>();
        ASSERT_NE(animator, nullptr) << girl->gameObject().name();
        for (const char* state : states)
            EXPECT_TRUE(animator->play(state)) << girl->gameObject().name() << " " << state;
    }

    PreferenceStore store;
    World world;
    // Declared after the world it is built on, so it is constructed later and destroyed first.
    FixedStepDriver driver{world};
};

TEST_F(Day05ContentTest, TheWalkNamesEveryPieceAndItsMistBands) {
    auto& w = load<GirlWorldDay05_Walk>("GirlWorld05_walk");
    for (const Ref<GameObject>* piece : {&w.mist01, &w.mist02, &w.sceneChair, &w.sceneAngel, &w.sceneRiver, &w.kasa,
                                         &w.mistOver, &w.chair, &w.mistRivers, &w.GirlRiverFrontBridge,
                                         &w.GirlRiverBackBridge, &w.GirlRiverFar, &w.hitRiverFront, &w.hitRiverBack})
        EXPECT_TRUE(piece->get() != nullptr);
    for (const Ref<Girl>* g : {&w.girlStart, &w.girlChair, &w.girlWalk}) expectAnimations(g->get(), {"Idle"});
    EXPECT_EQ(w.girl.get(), w.girlStart.get()) << "the start's girl until a mode says otherwise";
    for (GameObject* hit : {w.hitRiverFront.get(), w.hitRiverBack.get()})
        EXPECT_NE(hit->getComponent<QuadCollider>(), nullptr) << hit->name() << " must take the bridge";
    for (const char* hit : {"HitGirlHand", "HitGirlHead", "HitGirlBody"}) {
        GameObject* found = w.sceneChair->findChild(hit);
        ASSERT_NE(found, nullptr) << hit;
        EXPECT_NE(found->getComponent<QuadCollider>(), nullptr) << hit;
    }
    // A fatal check, because the loop below would pass without checking anything on an empty list.
    ASSERT_GE(w.mistRivers->children().size(), 2u);
    for (GameObject* band : w.mistRivers->children()) EXPECT_NE(band->getComponent<SpriteRenderer>(), nullptr);
    EXPECT_FALSE(w.GirlRiverFrontBridge->activeSelf()) << "hidden by the world's start";
}

TEST_F(Day05ContentTest, TheFlowerIsAnItemPictureHiddenUntilSheDrawsIt) {
    auto& w = load<GirlWorldDay05_Flower>("GirlWorld05_flower");
    ASSERT_TRUE(w.flower);
    EXPECT_NE(w.flower->getComponent<ItemPicture>(), nullptr);
    EXPECT_FALSE(w.flower->activeSelf());
    // The states are played one straight after another with no frame between, so only play's
    // answer for each name counts.
    expectAnimations(w.girl.get(), {"Draw", "Happy", "Sad"});
}

TEST_F(Day05ContentTest, EffectTemplatesHoldThePartsTheHandlersShow) {
    struct Case {
        const char* path;
        std::size_t children;
    };
    // The counts are exact, so an extra child fails as well as a missing one. Five for BloodRain
    // and three for Drown are also the sizes of the groups the handler tests build by hand.
    for (const Case c : {Case{"Templates/Effects/Mist", 4}, Case{"Templates/Effects/BlueUmb", 5},
                         Case{"Templates/Effects/Drown", 3}, Case{"Templates/Effects/BloodRain", 5}}) {
        GameObject* effect = instantiate(world, c.path);
        ASSERT_NE(effect, nullptr) << c.path;
        EXPECT_FALSE(effect->activeSelf()) << c.path << " starts hidden";
        EXPECT_EQ(effect->children().size(), c.children) << c.path;
    }
}

}  // namespace
}  // namespace corvane
