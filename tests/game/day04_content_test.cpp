// The shipped day-4 worlds and effects as their handlers find them: each world loads as its class
// with every piece the handlers address, the stages hold the five still-life things as item
// pictures, the hourglass has its eleven pictures, the girl has the day's states, and the stage
// world's start and the box world's open and shut work on the authored objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/FixedStepDriver.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/ui/Image.hpp"
#include "game/events/GirlWorldDay04.hpp"
#include "game/events/GirlWorldDay04_Bed.hpp"
#include "game/events/GirlWorldDay04_Box.hpp"
#include "game/events/GirlWorldDay04_Death.hpp"
#include "game/events/GirlWorldDay04_Vanitas.hpp"
#include "game/items/ItemPicture.hpp"

namespace corvane {
namespace {

// Loads shipped templates into one bare world and checks them after their start. Templates loaded
// in the same test stay side by side in that world, since nothing is unloaded between them.
class Day04ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::install(&store);
        Resources::instance().setContentRoot(std::filesystem::path(CORVANE_SOURCE_DIR) / "content");
    }
    void TearDown() override { PreferenceStore::install(nullptr); }

    // Asking the root for a W also proves that the template carries the class its handlers expect.
    // Either failure throws with the template's id, since a reference cannot stand for a missing
    // world.
    template <class W>
    W& load(const char* id) {
        GameObject* go = instantiate(world, std::string("Templates/Worlds/") + id);
        if (!go) throw std::runtime_error(std::string("no template ") + id);
        W* w = go->getComponent<W>();
        if (!w) throw std::runtime_error(std::string(id) + " is not of its class");
        // The world is activated and given one frame, so its start has run before a test looks at
        // it. The hidden pieces and the lowered clock checked below depend on that.
        go->setActive(true);
        driver.frames(1);
        return *w;
    }

    PreferenceStore store;
    World world;
    // The driver is bound to the world when it is constructed, so it must be declared after it.
    FixedStepDriver driver{world};
};

TEST_F(Day04ContentTest, EveryWorldHasAGirlWithTheDaysStates) {
    // All five worlds are loaded first and held through their common base, so the same checks run
    // on each whatever its class.
    std::vector<GirlWorld*> worlds = {
        &load<GirlWorldDay04>("GirlWorld04"), &load<GirlWorldDay04_Bed>("GirlWorld04_bed"),
        &load<GirlWorldDay04_Box>("GirlWorld04_box"), &load<GirlWorldDay04_Death>("GirlWorld04_death"),
        &load<GirlWorldDay04_Vanitas>("GirlWorld04_vanitas")};
    for (GirlWorld* w : worlds) {
        ASSERT_TRUE(w->girl) << w->gameObject().name();
        Animator* animator = w->girl->gameObject().getComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        // The return value of play() is what is tested here: it must accept each state name.
        for (const char* state : {"Welcome", "ThunderKowai", "Private"}) EXPECT_TRUE(animator->play(state)) << state;
    }
}

TEST_F(Day04ContentTest, StagesHoldTheFiveThingsAndTheClockItsElevenPictures) {
    GirlWorldDay04& w = load<GirlWorldDay04>("GirlWorld04");
    ASSERT_TRUE(w.curtainLeft && w.curtainRight && w.stage00 && w.clock && w.clockGrass);
    ASSERT_GE(w.stages.size(), 2u);
    // The opening stage is kept in a field of its own, outside the list of stages. It is added by
    // hand so that it too is checked for all the items.
    std::vector<GameObject*> all{w.stage00.get()};
    for (const Ref<GameObject>& s : w.stages) all.push_back(s.get());
    for (GameObject* stage : all) {
        ASSERT_NE(stage, nullptr);
        for (const std::string& item : w.items) {
            GameObject* thing = stage->findChild(item);
            ASSERT_NE(thing, nullptr) << stage->name() << " lacks " << item;
            EXPECT_NE(thing->getComponent<ItemPicture>(), nullptr) << item << " must take a saved colour";
        }
    }
    EXPECT_EQ(w.clockGrass->children().size(), 11u);
    // The pictures are named with two digits, 9 as "09" and 10 as "10". Together with the count of
    // eleven, finding all these names means that no picture is missing and no other child is mixed
    // in.
    for (int n = 0; n <= 10; ++n) {
        const std::string name = (n < 10 ? "0" : "") + std::to_string(n);
        EXPECT_NE(w.clockGrass->findChild(name), nullptr) << name;
    }
    // The start keeps the authored place in clockPosition and moves the clock 5 units below it, so
    // the two are compared with each other and not with fixed numbers.
    EXPECT_NEAR(w.clock->transform().localPosition().y, w.clockPosition.y - 5, 1e-4) << "the clock waits out of view";
}

TEST_F(Day04ContentTest, TheBedAndBoxWorldsStartAsTheirScenesNeed) {
    GirlWorldDay04_Bed& bed = load<GirlWorldDay04_Bed>("GirlWorld04_bed");
    ASSERT_TRUE(bed.box && bed.fire);
    EXPECT_FALSE(bed.box->activeSelf());
    EXPECT_FALSE(bed.fire->activeSelf());
    GirlWorldDay04_Box& box = load<GirlWorldDay04_Box>("GirlWorld04_box");
    ASSERT_TRUE(box.box && box.fire && box.redPointlight);
    EXPECT_FALSE(box.fire->activeSelf());
    EXPECT_FALSE(box.redPointlight->activeSelf());
    // Open and Close are two children of which one shows at a time. Both are checked after each
    // call, because a call that showed its own picture without hiding the other would leave both
    // on.
    box.openBox();
    EXPECT_TRUE(box.box->findChild("Open")->activeSelf());
    EXPECT_FALSE(box.box->findChild("Close")->activeSelf());
    box.closeBox();
    EXPECT_TRUE(box.box->findChild("Close")->activeSelf());
    EXPECT_FALSE(box.box->findChild("Open")->activeSelf());
    GirlWorldDay04_Death& death = load<GirlWorldDay04_Death>("GirlWorld04_death");
    ASSERT_TRUE(death.skull && death.eyeLight);
    // The eye light is switched off as a component, so it is enabled() that is read here and not
    // the active flag of its object.
    EXPECT_FALSE(death.eyeLight->enabled());
}

TEST_F(Day04ContentTest, EffectTemplatesHoldImagesToShowInTurn) {
    for (const char* path : {"Templates/Effects/FireScreen", "Templates/Effects/FireEffect",
                             "Templates/Effects/ThunderEffect", "Templates/Effects/ThunderBurst"}) {
        // The effects are not activated here, so the hidden state that is checked is the one
        // authored in the template.
        GameObject* effect = instantiate(world, path);
        ASSERT_NE(effect, nullptr) << path;
        EXPECT_FALSE(effect->activeSelf()) << path << " starts hidden";
        // The children are shown one after another, which takes at least two of them. The
        // handlers' panes are faded through their Image, so a child without one would not do.
        EXPECT_GE(effect->children().size(), 2u) << path;
        for (GameObject* child : effect->children()) EXPECT_NE(child->getComponent<Image>(), nullptr) << path;
    }
}

}  // namespace
}  // namespace corvane
