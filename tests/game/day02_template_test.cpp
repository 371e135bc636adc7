// The shipped day-2 world and effects: every piece the world and the handlers address is in the
// templates, the hit areas take drops, the girl has every state of her tea, and the effects the
// handlers reveal one by one have children to reveal.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/core/FixedStepDriver.hpp"
#include "engine/physics/QuadCollider.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/GirlWorldDay02.hpp"

namespace corvane {
namespace {

// Checks the shipped day-2 templates against what the code addresses by member, name or state, so
// that a piece lost from the content fails here and not in play. Loading saves the round,
// instantiates the world, activates it and runs one frame, after which the pieces for that round
// are set. The effects are instantiated straight from their templates and stay as loaded, because
// their hidden starting state is part of what is checked.
class Day02TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store must be in place before loadWorld() saves a round, and it stays so until
        // TearDown() takes it out.
        PreferenceStore::install(&store);
        Resources::instance().setContentRoot(std::filesystem::path(CORVANE_SOURCE_DIR) / "content");
        world = std::make_unique<World>();
        driver = std::make_unique<FixedStepDriver>(*world);
    }
    void TearDown() override { PreferenceStore::install(nullptr); }

    GirlWorldDay02& loadWorld(int round) {
        PrefUtils::saveRound(round);
        // Goes into the World made in SetUp(), which is not replaced between calls. Two loads in
        // one test stand side by side, and the first reference stays valid.
        GameObject* go = instantiate(*world, "Templates/Worlds/GirlWorld02");
        EXPECT_NE(go, nullptr);
        auto* w = go ? go->getComponent<GirlWorldDay02>() : nullptr;
        // A missing template has only been recorded as a failure at this point. The throw ends the
        // test, since there is no object to return a reference to.
        if (!w) throw std::runtime_error("no day-2 world");
        go->setActive(true);
        driver->frames(1);
        return *w;
    }

    PreferenceStore store;
    std::unique_ptr<World> world;
    std::unique_ptr<FixedStepDriver> driver;
};

TEST_F(Day02TemplateTest, WorldNamesEveryPieceAndFourCakesInEatingOrder) {
    GirlWorldDay02& w = loadWorld(2);
    for (const Ref<GameObject>* piece : {&w.fruit, &w.dish, &w.teaDish, &w.hitDeskSpace, &w.hitDeskTeaSpace,
                                         &w.hitGirlHead, &w.hitGirlHand, &w.hitGirlFace, &w.hitGirlOther})
        EXPECT_TRUE(piece->get() != nullptr);
    // Fatal, because the names and positions below are checked for exactly these four.
    ASSERT_EQ(w.cakeList.size(), 4u);
    for (size_t i = 0; i < w.cakeList.size(); ++i) {
        ASSERT_TRUE(w.cakeList[i]);
        // The index starts at 0 and the names at 1, so cakeList[0] must be "cake01" and
        // cakeList[3] "cake04". The order of the list matters, not just its contents.
        EXPECT_EQ(w.cakeList[i]->name(), "cake0" + std::to_string(i + 1));
        // Eaten left to right, so the player sees the order she keeps.
        if (i > 0) {
            // Strictly greater, so two cakes on the same spot fail as well. The first cake has no
            // neighbour to its left and is skipped.
            EXPECT_GT(w.cakeList[i]->transform().position().x, w.cakeList[i - 1]->transform().position().x);
        }
    }
    for (GameObject* hit : {w.hitDeskSpace.get(), w.hitDeskTeaSpace.get(), w.hitGirlHead.get(), w.hitGirlHand.get(),
                            w.hitGirlFace.get(), w.hitGirlOther.get()})
        EXPECT_NE(hit->getComponent<QuadCollider>(), nullptr) << hit->name() << " must take drops";
    EXPECT_NE(w.gameObject().findChild("PlaceHand"), nullptr);
}

TEST_F(Day02TemplateTest, RoundsShowTheirOwnTable) {
    GirlWorldDay02& first = loadWorld(1);
    EXPECT_TRUE(first.fruit->activeSelf());
    EXPECT_TRUE(first.hitDeskSpace->activeSelf());
    EXPECT_FALSE(first.dish->activeSelf());
    EXPECT_FALSE(first.hitDeskTeaSpace->activeSelf());
    // Loaded while the world of round one still exists, so the checks below must go through this
    // reference; the other still shows the table of round one.
    GirlWorldDay02& second = loadWorld(2);
    EXPECT_FALSE(second.fruit->activeSelf());
    EXPECT_FALSE(second.hitGirlFace->activeSelf());
    EXPECT_TRUE(second.dish->activeSelf());
    EXPECT_TRUE(second.teaDish->activeSelf());
    // Asks about the cake's parents too: a cake switched on under a hidden parent would pass
    // activeSelf() but fail here.
    for (const Ref<GameObject>& cake : second.cakeList) EXPECT_TRUE(cake->activeInHierarchy());
}

TEST_F(Day02TemplateTest, TheGirlHasEveryStateOfHerTea) {
    GirlWorldDay02& w = loadWorld(2);
    ASSERT_TRUE(w.girl);
    Animator* animator = w.girl->gameObject().getComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    for (const char* state :
         {"Eat", "Dalk", "EatFast", "EatFast2", "Sleep", "SleepAnime", "Sewing", "Force", "Kubishime", "Attack"}) {
        // The states are played straight after one another with no frame between, so this proves
        // that each one exists and can be entered, not how it looks or ends.
        EXPECT_TRUE(animator->play(state)) << state;
        EXPECT_EQ(animator->currentState(), state);
    }
}

TEST_F(Day02TemplateTest, EffectsHaveWhatTheHandlersReveal) {
    struct Case {
        const char* name;
        size_t children;
        bool childImages;
    };
    // The child counts are exact, because a handler that reveals children one by one takes its
    // length from them: one patch more in Kabi would make the mould last longer.
    for (const Case c : {Case{"Kabi", 7, true}, Case{"Sewing", 6, true}, Case{"Cold", 6, true},
                         Case{"DishBreak", 0, false}, Case{"CakeBreak", 0, false}, Case{"none", 0, false}}) {
        SCOPED_TRACE(c.name);
        GameObject* effect = instantiate(*world, std::string("Templates/Effects/") + c.name);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->name(), c.name);
        EXPECT_EQ(effect->children().size(), c.children);
        // For the three effects with no children the loop does nothing, so their childImages value
        // of false is never read.
        for (GameObject* child : effect->children()) {
            EXPECT_FALSE(child->activeSelf()) << "revealed one by one, so hidden at first";
            if (c.childImages) {
                EXPECT_NE(child->getComponent<Image>(), nullptr);
            }
        }
    }
    // The broken dish and cake take the drawing's colour on their own image.
    for (const char* tinted : {"DishBreak", "CakeBreak"})
        EXPECT_NE(instantiate(*world, std::string("Templates/Effects/") + tinted)->getComponent<Image>(), nullptr);
}

}  // namespace
}  // namespace corvane
